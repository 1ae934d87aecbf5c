// Long play loses nothing and breaks nothing: the auto-player plays battle after battle, from the
// menu to the battle and back, on a store kept on disk, and after every frame the invariants hold and
// the store reads back what was last written. HB_SOAK_BATTLES sets how many battles in all (1,000 by
// default), spread over the shards, which CTest runs side by side.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "backends/sqlite/sqlite_preference_store.h"
#include "battle/starter.h"
#include "board/tile.h"
#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"
#include "game/auto_player.h"
#include "game/game.h"
#include "invariants.h"
#include "read_back_store.h"
#include "support/bot_moves.h"

namespace {

constexpr int kShards = 10;
constexpr int kLevels = 17;
constexpr long kFramesABattle = 60L * 60 * 30;  // half an hour of play at most

int battles_in_all() {
  const char* text = std::getenv("HB_SOAK_BATTLES");
  int battles = text ? std::atoi(text) : 1000;
  return battles > 0 ? battles : 1000;
}

class Soak : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("hb_soak_" + std::to_string(getpid()) + "_" + std::to_string(GetParam()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_P(Soak, BattleAfterBattleEveryFrameHolds) {
  const int shard = GetParam();
  const int battles = (battles_in_all() + kShards - 1 - shard) / kShards;
  if (battles == 0) GTEST_SKIP() << "no battles left for this shard";
  auto store = std::make_unique<soak::ReadBackStore>(engine::open_progress_store(folder_ / "prefs.db"));
  soak::ReadBackStore& checked = *store;
  engine::ScopedPreferenceStore prefs(std::move(store));
  engine::World world(1000 + static_cast<uint64_t>(shard));
  game::boot(world);
  game::AutoPlayer player(world);
  soak::BattleView view;
  soak::Load load;
  int scene = -1;
  int next_level = shard;
  size_t objects_at_first_battle = 0;
  for (long frame = 0; player.battles_finished() < battles; ++frame) {
    ASSERT_LT(frame, kFramesABattle * battles)
        << "play stopped moving at time scale " << world.time_scale() << test_support::moves_of(player, 40);
    player.act();
    world.step();
    if (world.scene_index() != scene) {
      scene = world.scene_index();
      view = soak::view_of(world);
      const bool in_battle = static_cast<bool>(view.battle);
      ASSERT_EQ(checked.first_mismatch(true), "") << "between battles";
      // Every level comes in turn; the menu opens the battle on whatever level the store holds.
      if (!in_battle) checked.set_int("level", next_level++ % kLevels);
      if (in_battle && objects_at_first_battle == 0) objects_at_first_battle = world.object_count();
      if (in_battle) {
        EXPECT_LE(world.object_count(), objects_at_first_battle + 64) << "a battle starts with what was left before";
      }
    }
    const std::string broken = soak::broken_invariant(world, view, load);
    ASSERT_EQ(broken, "") << "frame " << world.frame() << ", battle " << player.battles_finished() + 1
                          << test_support::moves_of(player, 40);
    ASSERT_EQ(checked.first_mismatch(false), "") << "frame " << world.frame();
  }
  RecordProperty("most_pending_calls", static_cast<int>(load.most_calls));
  RecordProperty("most_running_routines", static_cast<int>(load.most_routines));
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, kShards));

}  // namespace
