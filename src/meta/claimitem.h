#pragma once
// Level rewards: one every second level. When the menu starts at exactly the level of the next reward
// its pop-up is shown, with what it gives, and the counters move on at once, in one step with the gems
// or keys it gives; every reward handed out so far unlocks one item of the reward list. The looks and
// the banner hold from then on (progress/level_rewards.h).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace engine {
class Text;
}

namespace meta {

class claimitem : public engine::Component {
 public:
  static constexpr int kLevelsPerReward = 2;

  progress::LevelLoader levelLoader;
  // The reward list: child k is the card of reward item k, whose child 1 is its lock cover.
  engine::ObjectRef items;
  // The reward pop-ups, one per reward, in order.
  std::vector<engine::ObjectRef> claims;
  // Parallel to `claims`: the label of each pop-up that tells what the reward gives.
  std::vector<engine::Ref<engine::Text>> amounts;
  // The crown frame of the player's picture, shown once "Royal crown" is handed out.
  engine::ObjectRef crown;

  static void describe(engine::Describe<claimitem>& d);

  void start() override;

  void checklevel();

 private:
  void hand_out(int reward);
  void credit(int reward);
};

}  // namespace meta
