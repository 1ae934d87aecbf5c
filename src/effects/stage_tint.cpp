#include "effects/stage_tint.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"
#include "engine/view/camera.h"

namespace effects {

void StageTint::describe(engine::Describe<StageTint>& d) { d.field("tint", &StageTint::tint); }

void StageTint::update() {
  engine::Camera* camera = engine::Camera::main(world());
  engine::Shape* shape = get<engine::Shape>();
  if (!camera || !shape) return;
  engine::Color mixed = engine::lerp(camera->background, tint, engine::clamp01(tint.a));
  mixed.a = 1;
  shape->fill = mixed;
}

}  // namespace effects
