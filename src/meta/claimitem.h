#pragma once
// Level rewards: one every second level. When the menu starts at exactly the level of the next reward
// its pop-up is shown and the counters move on at once; every reward handed out so far unlocks one item
// of the reward list.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace meta {

class claimitem : public engine::Component {
 public:
  static constexpr int kLevelsPerReward = 2;

  progress::LevelLoader levelLoader;
  // The reward list: child k is the card of reward item k, whose child 1 is its lock cover.
  engine::ObjectRef items;
  // The reward pop-ups, one per reward, in order.
  std::vector<engine::ObjectRef> claims;

  static void describe(engine::Describe<claimitem>& d);

  void start() override;

  void checklevel();
};

}  // namespace meta
