/*
 * Polls the main camera's background on each update and remembers the background and tint last
 * mixed, which spares the shape needless writes.
 */
#include "effects/stage_tint.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"

namespace effects {

void StageTint::describe(engine::Describe<StageTint>& d) { d.field("tint", &StageTint::tint); }

void StageTint::start() { shape_ = get<engine::Shape>(); }

void StageTint::update() {
  engine::Camera* camera = engine::Camera::main(world());
  engine::Shape* shape = shape_.get();
  if (!camera || !shape) return;
  // `coloured_` forces the first mix, when the remembered colours are only defaults that could
  // happen to match.
  if (coloured_ && camera->background == background_ && tint == tint_) return;
  engine::Color mixed = engine::lerp(camera->background, tint, engine::clamp01(tint.a));
  mixed.a = 1;
  shape->fill = mixed;
  coloured_ = true;
  background_ = camera->background;
  tint_ = tint;
}

}  // namespace effects
