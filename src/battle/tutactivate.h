#pragma once
// The tutorial component on the battle controller's object. For now it holds the cells, buttons and
// masks the tutorial works on and counts the steps it is told to take; switching the cells' colliders
// and the fight button comes later.
#include <vector>

#include "platform/component.h"
#include "platform/reflection.h"
#include "progress/level_loader.h"

namespace platform {
class Button;
}

class tile;

class tutactivate : public platform::Component {
 public:
  LevelLoader levelLoader;
  std::vector<platform::Ref<tile>> tiles;
  platform::ObjectRef reroll;
  platform::Ref<tile> tile1;
  platform::Ref<tile> tile2;
  platform::Ref<platform::Button> fightbtn;
  std::vector<platform::ObjectRef> masks;
  int step1_calls = 0;
  int step2_calls = 0;
  int step3_calls = 0;
  int step4_calls = 0;

  static void describe(platform::Describe<tutactivate>& d);

  void step1deactive();
  void step2deactive();
  void step3deactive();
  void step4deactive();
};
