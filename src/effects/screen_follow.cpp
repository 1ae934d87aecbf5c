/*
 * Carries the followed object's world position through the main camera to the screen, from there
 * through the canvas back to a world point, and then into the parent's local space, where it
 * becomes the anchored position. This is redone on each update while the target is active.
 */
#include "effects/screen_follow.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"

namespace effects {

void ScreenFollow::describe(engine::Describe<ScreenFollow>& d) { d.field("target", &ScreenFollow::target); }

void ScreenFollow::update() {
  engine::GameObject* followed = target.get();
  const bool showing = followed && followed->active_in_hierarchy();
  // Done before the return below, so the child is hidden by the same update that finds the target
  // gone.
  if (engine::GameObject* look = object().child(0)) look->set_active(showing);
  if (!showing) return;
  engine::Camera* camera = engine::Camera::main(world());
  engine::RectTransform* rect = get<engine::RectTransform>();
  engine::GameObject* parent = object().parent();
  const engine::Canvas* canvas = object().in_parents<engine::Canvas>();
  if (!camera || !rect || !parent || !canvas) return;
  engine::Vec3 screen = camera->world_to_screen(followed->transform().position());
  engine::Vec3 local = parent->transform().world_to_local(canvas->screen_to_world({screen.x, screen.y}));
  rect->set_anchored_position({local.x, local.y});
}

}  // namespace effects
