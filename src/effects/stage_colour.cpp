/*
 * Uses the level loader's `fakestage` as an index into two colour lists and writes the entries
 * found to the fill and outline of the object's shape.
 */
#include "effects/stage_colour.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"

namespace effects {

namespace {

// Each list is checked against its own size, so the two may differ in length.
void pick(const std::vector<engine::Color>& by_stage, int stage, engine::Color& colour) {
  if (stage >= 0 && stage < static_cast<int>(by_stage.size())) colour = by_stage[stage];
}

}  // namespace

void StageColour::describe(engine::Describe<StageColour>& d) {
  d.field("colours", &StageColour::colours).field("outlines", &StageColour::outlines);
}

void StageColour::start() {
  engine::Shape* shape = get<engine::Shape>();
  if (!shape) return;
  levelLoader.LoadfStage();
  pick(colours, levelLoader.fakestage, shape->fill);
  pick(outlines, levelLoader.fakestage, shape->outline);
}

}  // namespace effects
