// A match left before its end, on the game's own scenes: through the pause dialog, by closing the window
// (the game ends with the match on screen, the store on disk) and by reloading the page (the store on
// the browser's storage, which outlives the page). Each settles as a loss: the key stake is forfeited,
// the trophies drop by one less than the stake, the gem stake is credited; never the whole stake with
// no trophy change. The find button pressed half a second after a won battle credits that battle's
// rewards before the stakes go up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "backends/web/web_preference_store.h"
#include "engine/core/world.h"
#include "engine/input/pointer_gestures.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "support/temp_dir.h"
#include "support/types.h"
#include "web/memory_storage.h"

namespace {

constexpr const char* kFirstStageFind = "/Canvas/Screens/Home/Stages/Strip/Stage0/Find";
// The search finds a partner after 3 s and opens the match 1.5 s later.
constexpr float kSearchSeconds = 4.6f;
// The menu credits pending gems 1.5 s after it opens.
constexpr float kCreditSeconds = 1.6f;

// A game on one store: a session is a world, and a store opened again is a restart.
class Session {
 public:
  explicit Session(std::function<std::unique_ptr<engine::PreferenceStore>()> open) : open_(std::move(open)) {
    test_support::register_types();
  }
  void start() {
    prefs_ = std::make_unique<engine::ScopedPreferenceStore>(open_());
    world_ = std::make_unique<engine::World>(11);
    game::boot(*world_, game::kMenuScene);
    world_->advance(0.1f);
  }
  // The frontend's quit path: the world and the store go with the program, nothing more is played.
  void quit() {
    world_.reset();
    prefs_.reset();
  }
  engine::World& world() { return *world_; }
  engine::PreferenceStore& store() { return prefs_->store(); }
  int stored(const char* key) { return store().get_int(key, -1); }
  void press(const std::string& path) {
    engine::GameObject* object = world_->find_path(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(engine::press(*world_, *object)) << path;
  }
  void into_the_match() {
    press(kFirstStageFind);
    world_->advance(kSearchSeconds);
    ASSERT_EQ(world_->scene_index(), game::kTimedMatchScene);
    world_->advance(10);
  }

 private:
  std::function<std::unique_ptr<engine::PreferenceStore>()> open_;
  std::unique_ptr<engine::ScopedPreferenceStore> prefs_;
  std::unique_ptr<engine::World> world_;
};

struct Leave {
  const char* name;
  const char* store;  // "disk" or "browser"
  bool through_the_dialog;
};

class LeavingAMatch : public ::testing::TestWithParam<Leave> {
 protected:
  std::function<std::unique_ptr<engine::PreferenceStore>()> opener(const std::string& kind) {
    if (kind == "browser") {
      return [state = storage] {
        return std::make_unique<web::WebPreferenceStore>(std::make_unique<web_test::MemoryStorage>(state));
      };
    }
    return [file = folder.path() / "prefs.db"] { return engine::open_sqlite_store(file, nullptr); };
  }

  test_support::TempDir folder;
  std::shared_ptr<web_test::StorageState> storage = std::make_shared<web_test::StorageState>();
};

TEST_P(LeavingAMatch, SettlesAsALoss) {
  const Leave& leave = GetParam();
  Session game(opener(leave.store));
  game.start();
  for (auto [key, value] :
       {std::pair{"level", 3}, {"flevel", 3}, {"claim", 5}, {"trophy", 8}, {"gem", 100}, {"key", 1}}) {
    game.store().set_int(key, value);
  }
  game.quit();
  game.start();
  game.into_the_match();
  EXPECT_EQ(game.stored("tmpkey"), 1) << "the first stage's key stake is up";
  if (leave.through_the_dialog) {
    game.press("/Canvas/PauseButton");
    EXPECT_FLOAT_EQ(game.world().time_scale(), 0.0f) << "the dialog holds the match";
    game.press("/Canvas/Pause/Card/Leave");
    game.world().advance(0.1f);
    EXPECT_EQ(game.world().scene_index(), game::kMenuScene);
    EXPECT_FLOAT_EQ(game.world().time_scale(), 1.0f);
    game.world().advance(kCreditSeconds);
  } else {
    game.quit();
    game.start();
    game.world().advance(kCreditSeconds);
  }
  EXPECT_EQ(game.stored("trophy"), 4) << "8 less the stake of 5, plus 1";
  EXPECT_EQ(game.stored("key"), 1) << "the key stake is forfeited";
  EXPECT_EQ(game.stored("tmpkey"), 0);
  EXPECT_EQ(game.stored("gem"), 110) << "the gem stake of 10 is the menu's to credit";
  EXPECT_EQ(game.stored("tmpgem"), 0);
  EXPECT_EQ(game.stored("matchstage"), 0) << "settled once";
  EXPECT_EQ(game.stored("gamefinish"), 0) << "the leaderboard was shown";
  game.quit();
  game.start();
  game.world().advance(kCreditSeconds);
  EXPECT_EQ(game.stored("trophy"), 4) << "a later visit settles nothing more";
  EXPECT_EQ(game.stored("gem"), 110);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingAMatch,
                         ::testing::Values(Leave{"pause_dialog", "disk", true}, Leave{"closed_window", "disk", false},
                                           Leave{"page_reload", "browser", false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Back from a won battle with 30 gems and 3 keys pending, the find button half a second into the menu
// (8 trophies: the strip shows the first stage).
TEST(FindAfterABattle, CreditsTheBattlesRewardsBeforeTheStakesGoUp) {
  test_support::TempDir folder;
  Session game([file = folder.path() / "prefs.db"] { return engine::open_sqlite_store(file, nullptr); });
  game.start();
  for (auto [key, value] : {std::pair{"level", 3},
                            {"flevel", 3},
                            {"claim", 5},
                            {"trophy", 8},
                            {"gem", 100},
                            {"key", 1},
                            {"tmpgem", 30},
                            {"tmpkey", 3}}) {
    game.store().set_int(key, value);
  }
  game.quit();
  game.start();
  game.world().advance(0.4f);
  game.press(kFirstStageFind);
  EXPECT_EQ(game.stored("gem"), 130);
  EXPECT_EQ(game.stored("key"), 4);
  EXPECT_EQ(game.stored("tmpgem"), 10) << "the stake";
  EXPECT_EQ(game.stored("tmpkey"), 1);
  game.world().advance(0.2f);
  engine::Text* amount = game.world().find_path("/Canvas/Popups/KeyPopup/Amount")->get<engine::Text>();
  EXPECT_EQ(amount->text, "+3") << "the pop-up shows the battle's keys";
  game.world().advance(1.2f);
  EXPECT_EQ(game.stored("gem"), 130) << "no second credit, nor the stake's";
  EXPECT_EQ(game.stored("key"), 4);
}

}  // namespace
