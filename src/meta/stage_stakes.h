#pragma once
// A stage card's stakes: the trophies, keys and gems a match of that stage puts up, shown on the card
// before the search, and put up by the card's find button through the menu.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {
class Text;
}

namespace meta {

class menu;

class StageStakes : public engine::Component {
 public:
  engine::Ref<menu> mainmenu;
  int stage = 1;  // 1 for the first stage
  int trophies = 0;
  int keys = 0;
  int gems = 0;
  engine::Ref<engine::Text> trophytext;
  engine::Ref<engine::Text> keytext;
  engine::Ref<engine::Text> gemtext;

  static void describe(engine::Describe<StageStakes>& d);

  void start() override;

  // The find button: the stakes go up before the search starts.
  void find();
};

}  // namespace meta
