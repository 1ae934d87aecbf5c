#pragma once
// The leaderboard panel of the menu: made-up players ranked by trophy counts drawn around the player's
// own, the player's row slotted in at its place, the view scrolled to it and a marker flown onto it.
// It builds itself the first time its panel is shown; every showing of a menu scene draws anew.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"
#include "progress/level_loader.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine
namespace social {

class LeaderboardItem;
class multicoop;

class LeaderboardController : public engine::Component {
 public:
  static constexpr float kFirstWait = 0.05f;
  static constexpr float kMarkerSpeed = 1000;  // units per second
  static constexpr float kMarkerReach = 1;

  progress::LevelLoader levelLoader;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> blankProfile;  // the player's row
  float scrollDuration = 1;
  std::vector<engine::Ref<LeaderboardItem>> leaderboardItems;
  std::vector<int> randomRanks;
  std::vector<engine::Ref<engine::Image>> totalIconSprites;
  engine::Ref<engine::Text> playerPlaceText;
  engine::Ref<engine::Animator> playerItemAnimator;  // on the marker; its trigger is "effect"
  engine::ObjectRef okayButton;
  engine::Ref<social::multicoop> multicoop;  // the row names
  int playerPlaceNumber = 0;

  static void describe(engine::Describe<LeaderboardController>& d);

  void start() override;

  void StartLeaderboard();
  void CreateRankingList();
  void CreateRandomRanks();
  engine::Routine LeaderboardProcess(engine::Ref<engine::RectTransform> targetItem);
  void TapToCloseBtn();

 private:
  void fill_row(LeaderboardItem& row, int k);
  float normalized_position_of(engine::Vec3 world_point) const;
  float start_position();
};

}  // namespace social
