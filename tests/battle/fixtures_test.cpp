// The fixtures leave the process as they found it: the preference store they replaced, and no scene
// checks once their guard has gone; the game's checks can be installed again after that.
#include <gtest/gtest.h>

#include <string>

#include "battle_world.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/store/preference_store.h"
#include "support/scene_checks.h"
#include "support/types.h"

namespace battle_test {
namespace {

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
    EXPECT_EQ(engine::prefs().get_int("tut", -1), 1);
  }
  EXPECT_EQ(&engine::prefs(), before);
  EXPECT_FALSE(before->has_key("level"));
  EXPECT_FALSE(before->has_key("tut"));
}

bool loads(const std::string& scene) {
  engine::World world(1);
  try {
    engine::SceneLoader(world, engine::AssetReader(".")).load_scene_text(scene, "scenes/broken.json");
  } catch (const engine::DataError&) {
    return false;
  }
  return true;
}

TEST(Fixtures, TheSceneChecksGoWithTheirGuardAndComeBackWithTheNext) {
  test_support::register_types();
  const std::string one_way = R"({"objects": [{"name": "Board", "children": [
      {"name": "A", "components": [{"type": "tile", "TOP": "@../B#tile"}]},
      {"name": "B", "components": [{"type": "tile"}]}]}]})";
  {
    test_support::ScopedSceneChecks checks;
    EXPECT_FALSE(loads(one_way));
  }
  EXPECT_TRUE(loads(one_way));
  {
    test_support::ScopedSceneChecks checks;
    EXPECT_FALSE(loads(one_way));
  }
}

}  // namespace
}  // namespace battle_test
