#pragma once
// Colours its object's shape by the stage theme ("fakestage"): one colour a stage, as the style gives
// the lane, the board and the fort of each. Picked once at start, since the stage does not change
// within a scene.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace effects {

class StageColour : public engine::Component {
 public:
  progress::LevelLoader levelLoader;
  // By stage theme; a stage without an entry keeps the shape's own colour.
  std::vector<engine::Color> colours;
  // The outline by stage theme, when the shape has one that follows its fill.
  std::vector<engine::Color> outlines;

  static void describe(engine::Describe<StageColour>& d);

  void start() override;
};

}  // namespace effects
