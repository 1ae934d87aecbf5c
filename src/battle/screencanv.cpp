/*
 * Paints the main camera's background once at start, from the stored stage theme, and serves coin
 * icons on request during the battle. A new icon first gets its destination, the counter's
 * position and animator, and then its starting place over the given world point. From there the
 * icon's own component carries it.
 */
#include "battle/screencanv.h"

#include "combat/coingo.h"
#include "engine/anim/animator.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"

namespace battle {

namespace {

// Must keep as many entries as kStageThemes says, since stage_colour checks the index against that
// number alone.
constexpr const char* kStageColours[] = {"#708CFF", "#EAA78C", "#72EFBA", "#CB93EA"};
constexpr int kStageThemes = 4;

}  // namespace

void screencanv::describe(engine::Describe<screencanv>& d) {
  d.field("uiImageTemplate", &screencanv::uiImageTemplate)
      .field("coini", &screencanv::coini)
      .field("coinlayer", &screencanv::coinlayer);
}

const char* screencanv::stage_colour(int fakestage) {
  return fakestage >= 0 && fakestage < kStageThemes ? kStageColours[fakestage] : nullptr;
}

void screencanv::start() {
  levelLoader.LoadfStage();
  const char* colour = stage_colour(levelLoader.fakestage);
  engine::Camera* camera = engine::Camera::main(world());
  // A theme outside 0 to 3 gives no colour, and the camera then keeps the background it has.
  if (colour && camera) camera->set_background(colour);
}

// The icon starts in canvas space over the enemy and flies in world units to the counter's icon.
void screencanv::coingen(engine::Vec3 point) {
  if (!uiImageTemplate) return;
  engine::GameObject* layer = coinlayer ? coinlayer.get() : &object();
  engine::GameObject* icon =
      world().instantiate(uiImageTemplate, transform().position(), engine::Quat::identity(), layer);
  if (!icon) return;
  if (combat::coingo* flight = icon->get<combat::coingo>()) {
    if (engine::RectTransform* counter = coini.get()) {
      // The counter is synced before its position is read, as that position becomes the flight's
      // target.
      counter->sync();
      flight->pos = counter->transform().position();
      flight->countpop = counter->get<engine::Animator>();
    }
  }
  engine::Camera* camera = engine::Camera::main(world());
  engine::RectTransform* rect = icon->get<engine::RectTransform>();
  if (!camera || !rect) return;
  engine::Vec3 screen = camera->world_to_screen(point);
  const engine::Canvas* canvas = object().in_parents<engine::Canvas>();
  if (!canvas) return;
  // The icon is a child of the layer, so the canvas point is converted to the layer's own space
  // before it can serve as an anchored position.
  engine::Vec3 local = layer->transform().world_to_local(canvas->screen_to_world({screen.x, screen.y}));
  rect->set_anchored_position({local.x, local.y});
}

}  // namespace battle
