// The fixtures leave the process as they found it, and the game's scene checks stay with the world
// they were given to.
#include <gtest/gtest.h>

#include <string>

#include "battle_world.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/store/preference_store.h"
#include "game/component_list.h"
#include "support/types.h"

namespace battle_test {
namespace {

// Checks that test set-up does not leak: a finished battle fixture restores the global preference
// store, and scene checks bind to one world. StartedBattle makes the fixture usable as a plain
// object inside another test, which is why it supplies an empty TestBody.
struct StartedBattle : BattleWorld {
  void TestBody() override {}
  void start() { begin(0); }
};

TEST(Fixtures, ABattleWorldPutsThePreviousPreferenceStoreBack) {
  engine::PreferenceStore* before = &engine::prefs();
  {
    StartedBattle fixture;
    fixture.start();
    EXPECT_NE(&engine::prefs(), before);
    // The default of -1 tells a missing key from the stored 1.
    EXPECT_EQ(engine::prefs().get_int("tut", -1), 1);
  }
  EXPECT_EQ(&engine::prefs(), before);
  EXPECT_FALSE(before->has_key("level"));
  EXPECT_FALSE(before->has_key("tut"));
}

// Turns a DataError into false; any other exception passes through and fails the test.
bool loads(engine::World& world, const std::string& scene) {
  try {
    engine::SceneLoader(world, engine::AssetReader(".")).load_scene_text(scene, "scenes/broken.json");
  } catch (const engine::DataError&) {
    return false;
  }
  return true;
}

TEST(Fixtures, TheGamesSceneChecksAreOnlyTheWorldsThatWasGivenThem) {
  test_support::register_types();
  // A names B as its TOP neighbour but B has no link back, which the installed checks reject and a
  // plain load accepts.
  const std::string one_way = R"({"objects": [{"name": "Board", "children": [
      {"name": "A", "components": [{"type": "tile", "TOP": "@../B#tile"}]},
      {"name": "B", "components": [{"type": "tile"}]}]}]})";
  engine::World checked(1);
  engine::World unchecked(2);
  game::install_scene_checks(checked);
  EXPECT_FALSE(loads(checked, one_way));
  EXPECT_TRUE(loads(unchecked, one_way));
  game::install_scene_checks(checked);
  EXPECT_FALSE(loads(checked, one_way)) << "installing again keeps them";
}

}  // namespace
}  // namespace battle_test
