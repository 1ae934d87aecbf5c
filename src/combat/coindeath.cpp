/*
 * MoveImage puts the image over the point as the main camera sees it, hands it to the
 * placeholder's parent and starts MoveToTarget, which slides it in a straight line and destroys
 * the object at the end. Without a placeholder the image stays where it was put and is not removed
 * here.
 */
#include "combat/coindeath.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"

namespace combat {

void coindeath::describe(engine::Describe<coindeath>& d) {
  d.field("canvasTransform", &coindeath::canvasTransform).field("placeholder", &coindeath::placeholder);
}

void coindeath::MoveImage(engine::Vec3 point) {
  auto* own = get<engine::RectTransform>();
  engine::Camera* camera = engine::Camera::main(world());
  if (!own || !camera) return;
  engine::Vec3 screen = camera->world_to_screen(point);
  if (engine::RectTransform* canvas = canvasTransform.get()) {
    own->set_anchored_position(canvas->screen_to_local({screen.x, screen.y}));
  }
  engine::RectTransform* destination = placeholder.get();
  if (!destination) return;
  // The change of parent comes before the routine reads its start, so start and target are both
  // measured under the same parent.
  object().set_parent(destination->object().parent(), true);
  start_routine(MoveToTarget(engine::Ref<engine::RectTransform>(own), destination->anchored_position, kDuration));
}

engine::Routine coindeath::MoveToTarget(engine::Ref<engine::RectTransform> image, engine::Vec2 target, float duration) {
  engine::RectTransform* rect = image.get();
  if (!rect) co_return;
  engine::Vec2 start = rect->anchored_position;
  float elapsed = 0;
  while (elapsed < duration) {
    // The image is looked up again after each wait, as it may have gone in between.
    if (!(rect = image.get())) co_return;
    float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    rect->set_anchored_position(start + (target - start) * t);
    elapsed += world().delta_time();
    co_await engine::next_frame();
  }
  // The loop stops before it places the image at t = 1, so the exact target is set here.
  if ((rect = image.get())) rect->set_anchored_position(target);
  world().destroy(object());
}

}  // namespace combat
