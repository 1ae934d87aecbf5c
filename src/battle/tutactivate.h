#pragma once
// The tutorial component on the battle controller's object: the cells, buttons and masks the tutorial
// works on, and a count of the steps it is told to take.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "progress/level_loader.h"

namespace engine {
class Button;
}

class tile;

class tutactivate : public engine::Component {
 public:
  LevelLoader levelLoader;
  std::vector<engine::Ref<tile>> tiles;
  engine::ObjectRef reroll;
  engine::Ref<tile> tile1;
  engine::Ref<tile> tile2;
  engine::Ref<engine::Button> fightbtn;
  std::vector<engine::ObjectRef> masks;
  int step1_calls = 0;
  int step2_calls = 0;
  int step3_calls = 0;
  int step4_calls = 0;

  static void describe(engine::Describe<tutactivate>& d);

  void step1deactive();
  void step2deactive();
  void step3deactive();
  void step4deactive();
};
