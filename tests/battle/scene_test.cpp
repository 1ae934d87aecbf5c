// The battle scene file: every reachable level loads and shows one layout whose core cell carries the
// core piece; layouts are refused when their links do not run both ways.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/level_layout.h"
#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/tile.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/input/pointer_gestures.h"
#include "engine/physics/collider.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/component_list.h"
#include "game/game.h"
#include "support/types.h"

using battle::LevelLayout;
using battle::starter;
using battle::wavegen;
using board::itemui;
using board::tile;

namespace {

// The types are registered in the constructor, before a test loads a scene, because scene text
// names its components by type, such as "tile".
class BattleScene : public ::testing::Test {
 protected:
  BattleScene() { test_support::register_types(); }

  engine::ScopedPreferenceStore prefs;
};

// Both parameterised tests below run once for each level, with the level stored before boot so
// that set-up picks the matching layout.
class SceneByLevel : public BattleScene, public ::testing::WithParamInterface<int> {};

TEST_P(SceneByLevel, ShowsExactlyOneLayoutWithTheCorePieceOnItsCoreCell) {
  const int level = GetParam();
  engine::prefs().set_int("level", level);
  engine::World world(3);
  game::boot(world, game::kBattleScene);
  // Cells close about a quarter of a second after set-up, so by now the markers checked below
  // include closed ones on the levels that have them.
  world.advance(0.3f);

  starter* battle = world.all_of_type<starter>().at(0);
  ASSERT_EQ(battle->levels.size(), 17u);
  int shown = 0;
  for (const engine::ObjectRef& layout : battle->levels) shown += layout->active_self() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  // This is fatal because the layout at this index is used for all that follows.
  ASSERT_TRUE(battle->levels[level]->active_self());

  auto* layout = battle->levels[level]->get<LevelLayout>();
  ASSERT_TRUE(layout);
  const size_t cells = layout->cells().size();
  EXPECT_GE(cells, 15u);
  EXPECT_LE(cells, 30u);
  for (tile* cell : layout->cells()) {
    // The closed-cell marker is the first child, so a cell without children must stop the test
    // before child(0) is read.
    ASSERT_GT(cell->object().child_count(), 0) << cell->object().path() << " has no closed-cell marker";
    EXPECT_EQ(cell->object().child(0)->active_self(), cell->blocked) << cell->object().path();
  }
  ASSERT_TRUE(battle->wavegen);
  EXPECT_TRUE(battle->wavegen->object().is_descendant_of(*battle->levels[level]))
      << "each level brings its own wave generator";
  itemui* core = battle->propelmain.get();
  ASSERT_TRUE(core);
  EXPECT_EQ(core->tile.get(), layout->core.get());
  EXPECT_TRUE(layout->core->filled) << "the core piece claims its cell";
  world.advance(0.1f);
  // Closing skips filled cells. If the core piece claimed its cell later than the closing ran,
  // that cell could end up blocked under the core piece.
  EXPECT_FALSE(layout->core->blocked) << "the core piece's cell is filled before cells close";
  // Levels 0 and 1 close no cells and keep the candidate list empty; from level 2 on it holds
  // every cell of the layout.
  if (level >= 2) {
    EXPECT_EQ(battle->tiles.size(), cells);
  } else {
    EXPECT_TRUE(battle->tiles.empty());
  }
}

// A player's first move on every board: lay out the offers, drag a single piece onto a free cell.
TEST_P(SceneByLevel, APieceCanBeBoughtByDragOntoTheBoard) {
  engine::prefs().set_int("level", GetParam());
  engine::World world(3);
  game::boot(world, game::kBattleScene);
  // A full second puts the closing of cells in the past, so a target chosen below cannot become
  // blocked during the drag.
  world.advance(1.0f);
  starter* battle = world.all_of_type<starter>().at(0);
  wavegen* waves = battle->wavegen.get();
  ASSERT_NE(waves, nullptr);
  // A round sum well stocked for one purchase makes the final check exact: the balance must fall
  // by the price once.
  waves->coinstart = 100;
  battle->genrandom();
  world.advance(0.6f);

  engine::GameObject* offer = nullptr;
  // Only a child that carries an itemui itself will do, and the first one found is kept, which in
  // the tutorial layout is the one offer not locked.
  for (int i = 0; i < battle->genparent->child_count() && !offer; ++i) {
    engine::GameObject* child = battle->genparent->child(i);
    if (child->get<itemui>()) offer = child;
  }
  ASSERT_NE(offer, nullptr);
  const int price = offer->get<itemui>()->pricenum;
  // The tutorial's first step opens one cell only; a cell takes a drop while its collider is on.
  tile* target = nullptr;
  for (tile* cell : world.all_of_type<tile>()) {
    // The search runs over the tiles of all layouts, so being active in the hierarchy is what
    // rules out cells of hidden ones. The target must also be unfilled, unblocked and have its
    // collider on.
    bool open = cell->object().get<engine::Collider>()->enabled;
    if (!target && cell->object().active_in_hierarchy() && !cell->filled && !cell->blocked && open) target = cell;
  }
  ASSERT_NE(target, nullptr);

  ASSERT_TRUE(engine::drag(world, *offer, target->object()));
  world.advance(0.5f);
  EXPECT_TRUE(target->filled);
  EXPECT_EQ(waves->coinstart, 100 - price);
}

// The upper bound of Range is excluded, so levels 0 to 16 run, one for each of the 17 layouts.
INSTANTIATE_TEST_SUITE_P(EveryReachableLevel, SceneByLevel, ::testing::Range(0, 17));

// The tutorial's merge needs the step 2 offer to equal the piece placed in step 1.
TEST_F(BattleScene, TheTutorialLevelOffersASingleWeaponVariant) {
  engine::prefs().set_int("level", 0);
  engine::World world(3);
  game::boot(world, game::kBattleScene);
  world.step();
  starter* battle = world.all_of_type<starter>().at(0);
  ASSERT_TRUE(battle->wavegen);
  // With a single entry a random pick has no choice, so two offers drawn from it are the same
  // variant.
  EXPECT_EQ(battle->wavegen->itemavail, std::vector<int>{0});
}

// Level 40 is shown as the last layout, index 16, but the stored number must not be lowered to
// match.
TEST_F(BattleScene, AStoredLevelPastTheLastShowsTheLastLayoutAndStaysStored) {
  engine::prefs().set_int("level", 40);
  engine::World world(3);
  game::boot(world, game::kBattleScene);
  world.step();
  starter* battle = world.all_of_type<starter>().at(0);
  EXPECT_TRUE(battle->levels.back()->active_self());
  EXPECT_EQ(engine::prefs().get_int("level", 0), 40);
}

TEST_F(BattleScene, ALayoutWhoseLinksDoNotRunBothWaysIsRefusedNamingBothCells) {
  engine::World world(1);
  // The link check has to be installed before loading, as it is what refuses the scene.
  game::install_scene_checks(world);
  engine::SceneLoader loader(world, engine::AssetReader(game::asset_dir()));
  // A names B as its TOP, but B's BOTTOM names C, so the link from A has no way back. B and C do
  // point at each other, which is why the error must name A and B and the TOP link.
  const std::string scene = R"({"objects": [{"name": "Board", "children": [
      {"name": "A", "components": [{"type": "tile", "TOP": "@../B#tile"}]},
      {"name": "B", "components": [{"type": "tile", "BOTTOM": "@../C#tile"}]},
      {"name": "C", "components": [{"type": "tile", "TOP": "@../B#tile"}]}]}]})";
  try {
    loader.load_scene_text(scene, "scenes/broken.json");
    FAIL() << "the scene loaded";
  } catch (const engine::DataError& error) {
    std::string message = error.what();
    EXPECT_NE(message.find("scenes/broken.json"), std::string::npos) << message;
    EXPECT_NE(message.find("/Board/A"), std::string::npos) << message;
    EXPECT_NE(message.find("/Board/B"), std::string::npos) << message;
    EXPECT_NE(message.find("TOP"), std::string::npos) << message;
  }
  // A refusal must also undo the load: objects built before the check failed may not remain in the
  // world.
  EXPECT_EQ(world.object_count(), 0u) << "nothing of a refused scene stays";
}

// Opposite directions make a pair, here TOPRIGHT on A and BOTLEFT on B, so the same check lets
// this scene through.
TEST_F(BattleScene, MutualLinksLoad) {
  engine::World world(1);
  game::install_scene_checks(world);
  engine::SceneLoader loader(world, engine::AssetReader(game::asset_dir()));
  const std::string scene = R"({"objects": [{"name": "Board", "children": [
      {"name": "A", "components": [{"type": "tile", "TOPRIGHT": "@../B#tile"}]},
      {"name": "B", "components": [{"type": "tile", "BOTLEFT": "@../A#tile"}]}]}]})";
  EXPECT_NO_THROW(loader.load_scene_text(scene, "scenes/pair.json"));
}

}  // namespace
