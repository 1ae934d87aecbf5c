// The menu scene file: what it holds and how it is bound, the strip and list that scroll by dragging, and
// the scene data it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "combat/bullet.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/input/pointer_gestures.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/component_list.h"
#include "game/game.h"
#include "meta/claimitem.h"
#include "meta/deck.h"
#include "meta/deckupg.h"
#include "meta/menu.h"
#include "meta/scene_parts.h"
#include "meta/skilltree.h"
#include "meta/skillupg.h"
#include "support/types.h"

using combat::bullet;
using meta::claimitem;
using meta::deck;
using meta::deckupg;
using meta::menu;
using meta::skilltree;
using meta::skillupg;

namespace {

using engine::GameObject;

// Boots the menu from its scene file and inspects the components and paths bound there. The
// component types are registered in the constructor, ahead of any load. open() stores a level,
// boots the scene and sets main, which is null until then, so tests write other stored values
// before calling it.
class MenuScene : public ::testing::Test {
 protected:
  MenuScene() { test_support::register_types(); }

  // The menu of a player past the tutorial.
  void open(int level = 3) {
    engine::prefs().set_int("level", level);
    game::boot(world, game::kMenuScene);
    world.advance(0.1f);
    // at(0) throws if the scene brought no menu, so the test ends here and not at a null pointer
    // later.
    main = world.all_of_type<menu>().at(0);
  }
  // Throws on a wrong path, which puts the path in the failure message and lets callers use the
  // result without a null check.
  GameObject& find(const std::string& path) {
    GameObject* o = world.find_path(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // at(0) throws for a button with nothing bound to it. The skill screen test reads a node's price
  // from the binding's arg.
  static const engine::UiBinding& first_binding(const GameObject& o) {
    return o.in_children<engine::Button>(true)->onclick.at(0);
  }
  // The raw scene, for tests that alter it in memory. A file that cannot be opened gives an empty
  // string, which the caller's search for its line then catches.
  static std::string scene_text() {
    std::ifstream in(game::asset_dir() + "/scenes/menu.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  engine::ScopedPreferenceStore prefs;
  engine::World world{3};
  menu* main = nullptr;
};

TEST_F(MenuScene, AllItsScreensShareTheMenusObject) {
  open();
  GameObject& holder = main->object();
  EXPECT_TRUE(holder.get<deckupg>());
  EXPECT_TRUE(holder.get<skilltree>());
  EXPECT_TRUE(holder.get<skillupg>());
  // These two may sit on any object, but there must be exactly one of each, since other tests take
  // the first one found.
  EXPECT_EQ(world.all_of_type<deck>().size(), 1u);
  EXPECT_EQ(world.all_of_type<claimitem>().size(), 1u);
  EXPECT_EQ(world.scene_index(), game::kMenuScene) << "a player past the tutorial stays in the menu";
  EXPECT_FALSE(main->hexload->active_self());
}

TEST_F(MenuScene, FourStagesWhoseTrophyNeedsRise) {
  open();
  ASSERT_EQ(main->sliders.size(), 4u);
  ASSERT_EQ(main->stagenames.size(), 4u);
  // Strictly rising, so two stages with the same need fail as well.
  for (size_t i = 1; i < main->trophyneed.size(); ++i) EXPECT_GT(main->trophyneed[i], main->trophyneed[i - 1]);
  for (size_t i = 0; i < 4; ++i) {
    GameObject* card = main->findbuttons[i]->parent();
    EXPECT_EQ(meta::label_in(card)->text, main->stagenames[i]) << "the card's name is its stage's";
    EXPECT_TRUE(main->findbuttons[i]->get<engine::Button>());
    // Child 1 of a find button is its lock cover: off for the first stage, on for the other three.
    EXPECT_EQ(main->findbuttons[i]->child(1)->active_self(), i > 0) << "only stage 0 is open at 0 trophies";
  }
}

// Follows card k through every place that names its weapon: the projectile file called after the
// card's label, the gunnum in it, the price label on the card and the argument of the buy button.
// The number is k + 1 in each. If one were out of step, gems spent on a card would upgrade another
// weapon's projectiles.
TEST_F(MenuScene, EveryDeckItemUpgradesTheProjectilesOfItsWeapon) {
  open();
  ASSERT_TRUE(engine::press(world, find("/Canvas/Tabs/Deck")));
  world.step();
  deckupg& upgrades = *main->get<deckupg>();
  deck& d = *world.all_of_type<deck>().at(0);
  GameObject& list = *d.items;
  ASSERT_GE(list.child_count(), 6);
  ASSERT_EQ(upgrades.money.size(), static_cast<size_t>(list.child_count()));
  engine::SceneLoader loader(world, engine::AssetReader(game::asset_dir()));
  for (int k = 0; k < list.child_count(); ++k) {
    GameObject& card = *list.child(k);
    std::string name = find(card.path() + "/Card/Name").get<engine::Text>()->text;
    // The lambda takes an unsigned char because tolower is undefined for negative values of a
    // plain char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    engine::Template projectile = loader.load_template("$templates/projectile_" + name + ".json");
    EXPECT_EQ(projectile.get()->get<bullet>()->gunnum, k + 1) << name;
    EXPECT_TRUE(upgrades.money[k]->object().is_descendant_of(card)) << "the price sits on the item's card";
    // The button is looked up from the price label, so the label has to sit inside the button that
    // charges that price.
    const engine::Button* buy = upgrades.money[k]->object().in_parents<engine::Button>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->onclick.at(0).op, "upgrade1");
    EXPECT_EQ(buy->onclick.at(0).arg, k + 1);
    EXPECT_EQ(card.child(1)->active_self(), k > 2) << "level 3 uncovers the items its battles offer";
  }
}

// The levels' own lists of variants say when battles first offer an item, and so when it unlocks.
TEST_F(MenuScene, EachItemUnlocksAtTheFirstLevelThatOffersIt) {
  open();
  deck& d = *world.all_of_type<deck>().at(0);
  GameObject& list = *d.items;
  // Item 0 has no entry, and the loop starts at 1. The list agrees with the previous test: at
  // level 3, items 1 and 2 are uncovered, while 3 and 4 wait for level 4 and 5 for level 10.
  const char* const expected[] = {nullptr,
                                  "Unlocks at level 1",
                                  "Unlocks at level 1",
                                  "Unlocks at level 4",
                                  "Unlocks at level 4",
                                  "Unlocks at level 10"};
  ASSERT_EQ(list.child_count(), 6);
  for (int k = 1; k < 6; ++k) {
    const GameObject& cover = *list.child(k)->child(1);
    EXPECT_EQ(cover.in_children<engine::Text>(true)->text, expected[k]) << k;
  }
}

TEST_F(MenuScene, TheSkillScreensHoldEightNodesOfRisingPriceAndThreeSkillsOfFivePips) {
  open();
  skilltree& tree = *main->get<skilltree>();
  ASSERT_GE(tree.skills.size(), 8u);
  int previous = 0;
  // Walked from the back, because the cheapest node is last in the list. Equal neighbours are
  // allowed.
  for (auto node = tree.skills.rbegin(); node != tree.skills.rend(); ++node) {
    int price = first_binding(**node).arg;
    EXPECT_GE(price, previous) << (*node)->path();
    EXPECT_GT(price, 0);
    previous = price;
  }
  // After the loop, previous holds the price of the first node in the list. It must exceed the
  // last one's, or a single flat price would pass the loop above.
  EXPECT_GT(previous, first_binding(*tree.skills.back()).arg);
  skillupg& skills = *main->get<skillupg>();
  ASSERT_EQ(skills.level.size(), 3u);
  for (const engine::ObjectRef& pips : skills.level) EXPECT_EQ(pips->child_count(), 5);
}

TEST_F(MenuScene, RewardsPicturesAndTheLeaderboardPanel) {
  open();
  claimitem& rewards = *world.all_of_type<claimitem>().at(0);
  EXPECT_GE(rewards.claims.size(), 5u);
  EXPECT_GT(rewards.items->child_count(), static_cast<int>(rewards.claims.size()));
  EXPECT_GE(main->profs.size(), 6u);
  // No finished match is stored, so the leaderboard starts hidden.
  EXPECT_FALSE(main->leader->active_self());
  EXPECT_TRUE(world.find_path("/Canvas/Leaderboard/Panel/Rows/Content/Row4/Name"));
}

TEST_F(MenuScene, ATabShowsItsScreenAlone) {
  open();
  ASSERT_TRUE(engine::press(world, find("/Canvas/Tabs/Deck")));
  world.step();
  // All five screens are checked, so a tab that opens its own screen without closing Home fails.
  for (const char* screen : {"Home", "DeckScreen", "TreeScreen", "SkillScreen", "RewardScreen"}) {
    EXPECT_EQ(find(std::string("/Canvas/Screens/") + screen).active_self(), std::string(screen) == "DeckScreen")
        << screen;
  }
}

TEST_F(MenuScene, TheStageStripFollowsADragAndStaysOverItsView) {
  // With no trophies the strip rests at the first stage, which makes xfirst its starting position.
  engine::prefs().set_int("trophy", 0);
  open();
  engine::RectTransform& strip = *main->content;
  ASSERT_FLOAT_EQ(strip.anchored_position.x, main->xfirst);
  GameObject& view = find("/Canvas/Screens/Home/Stages");
  engine::Vec2 centre = *engine::screen_point_of(world, view);
  // Pointer positions are in screen pixels and the strip's position in its own units, so every
  // drag distance is multiplied by this scale.
  const float scale = strip.screen_scale();
  engine::pointer_down(world, centre);
  world.step();
  // Eight moves of 30 units to the left, each with a step so that the strip can follow, add up to
  // the 240 checked below.
  for (int i = 1; i <= 8; ++i) {
    engine::pointer_move(world, {centre.x - 30.0f * scale * static_cast<float>(i), centre.y});
    world.step();
  }
  engine::pointer_up(world, {centre.x - 240 * scale, centre.y});
  world.step();
  EXPECT_NEAR(strip.anchored_position.x, main->xfirst - 240, 1.0f);
  engine::pointer_down(world, centre);
  world.step();
  // From 240 units left of the start, 600 to the right would end 360 past it; the strip has to
  // stop at xfirst instead.
  engine::pointer_move(world, {centre.x + 600 * scale, centre.y});
  world.step();
  engine::pointer_up(world, {centre.x + 600 * scale, centre.y});
  world.step();
  EXPECT_NEAR(strip.anchored_position.x, main->xfirst, 1.0f) << "the first stage's edge stops at the view's";
}

TEST_F(MenuScene, ATrophyNeedOfZeroOrAShortListIsRefused) {
  struct Broken {
    const char* from;
    const char* to;
    const char* says;
  };
  // Each row swaps the list in the scene's text: a need of zero, a negative need, and two needs
  // for four stages. The error has to state the problem and also name the field.
  const Broken cases[] = {
      {"\"trophyneed\": [10, 30, 60, 100]", "\"trophyneed\": [10, 0, 60, 100]", "at least 1 trophy"},
      {"\"trophyneed\": [10, 30, 60, 100]", "\"trophyneed\": [10, -5, 60, 100]", "at least 1 trophy"},
      {"\"trophyneed\": [10, 30, 60, 100]", "\"trophyneed\": [10, 30]", "2 entries for 4"}};
  for (const Broken& c : cases) {
    std::string text = scene_text();
    size_t at = text.find(c.from);
    // If the list in the scene file is ever changed, the test stops here instead of trying an edit
    // that cannot apply.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    engine::World refused(1);
    // Installed before the load, because the refusal is expected out of load_scene_text itself.
    // Each case uses a new world, so nothing of a half-loaded scene carries over.
    game::install_scene_checks(refused);
    engine::SceneLoader loader(refused, engine::AssetReader(game::asset_dir()));
    try {
      loader.load_scene_text(text, "scenes/menu.json");
      // Reached only if the load did not throw; an exception of another type is not caught below
      // and fails the test too.
      ADD_FAILURE() << c.to << " loaded";
    } catch (const engine::DataError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
      EXPECT_NE(message.find("trophyneed"), std::string::npos) << message;
    }
  }
}

}  // namespace
