// A battle opened from the built scene, copied, plays frame for frame as one whose scene was loaded
// from its files in that very world.
#include <gtest/gtest.h>

#include "driver/bot_play.h"
#include "driver/digest.h"
#include "effects/dressing.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/draw/drawing.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/auto_player.h"
#include "game/component_list.h"
#include "game/game.h"

namespace {

// game::boot, but every scene is loaded from its files.
void boot_from_files(engine::World& world) {
  game::register_types();
  game::install_scene_checks(world);
  world.service<engine::Drawing>().set_dressing(effects::dressing());
  world.set_scene_loader([](engine::World& w, int index) {
    engine::SceneLoader(w, engine::AssetReader(game::asset_dir())).load_scene(game::scene_file(index));
  });
  world.load_scene_now(game::kBattleScene);
}

// The frame digest of every frame, and the whole world's at the end.
std::vector<uint64_t> digests_of(engine::World& world) {
  game::AutoPlayer player(world);
  std::vector<uint64_t> digests;
  driver::BotPlay play{driver::frames_in(20), 0,
                       [&digests](engine::World& w) { digests.push_back(driver::frame_digest(w)); }};
  driver::play_with_bot(world, player, play);
  digests.push_back(driver::world_digest(world));
  return digests;
}

TEST(BattleCopy, PlaysAsTheSceneLoadedFromItsFiles) {
  for (int level : {1, 3}) {
    SCOPED_TRACE(level);
    std::vector<uint64_t> loaded, copied;
    {
      engine::ScopedPreferenceStore prefs;
      engine::prefs().set_int("level", level);
      engine::World world(7);
      boot_from_files(world);
      loaded = digests_of(world);
    }
    {
      engine::ScopedPreferenceStore prefs;
      engine::prefs().set_int("level", level);
      engine::World world(7);
      game::boot(world, game::kBattleScene);
      copied = digests_of(world);
    }
    ASSERT_EQ(copied.size(), loaded.size());
    for (size_t frame = 0; frame < loaded.size(); ++frame) ASSERT_EQ(copied[frame], loaded[frame]) << "frame " << frame;
  }
}

}  // namespace
