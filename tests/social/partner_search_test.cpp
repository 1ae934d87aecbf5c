// The partner search: its timeline, what it stores for the match, a second search during the first,
// and the name list the leaderboard shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/multicoop.h"
#include "social/partner_names.h"
#include "support/types.h"

using social::multicoop;

namespace {

using engine::GameObject;

// The scene loader here only notes the index, so the menu and its search outlive a scene load and
// can still be read afterwards.
class PartnerSearch : public ::testing::Test {
 protected:
  PartnerSearch() {
    world.set_scene_loader([this](engine::World&, int index) { loaded.push_back(index); });
  }

  // Each call adds another menu with its own search to the same world. The pictures go into
  // othersprite in the order given, so a stored index can be checked against that list.
  multicoop& search(std::vector<std::string> pictures = {"A", "B", "C"}) {
    GameObject& menu = world.create("Menu");
    multicoop& m = menu.add_component<multicoop>();
    GameObject& status = world.create("Status", &menu);
    m.plfind = &status.add_component<engine::Text>();
    m.plfind.get()->text = "Searching...";
    // No field of the search is given the spinner or the card. It can reach them only through the
    // objects around its labels, so keep the spinner under Status and the name and picture under
    // Card.
    waiting = &world.create("Spinner", &status);
    card = &world.create("Card", &menu);
    card->set_active(false);
    m.otherplayername = &world.create("Name", card).add_component<engine::Text>();
    m.otherimage = &world.create("Picture", card).add_component<engine::Image>();
    // Stands for a picture that has not been replaced.
    m.otherimage.get()->glyph = "?";
    for (const std::string& glyph : pictures) {
      engine::Image& picture = world.create("Picture" + glyph, &menu).add_component<engine::Image>();
      picture.glyph = glyph;
      m.othersprite.emplace_back(&picture);
    }
    // One frame for the component's own set-up before a test starts the search.
    world.step();
    return m;
  }

  const engine::PreferenceStore& store() const { return prefs.store(); }

  engine::World world{11};
  engine::ScopedPreferenceStore prefs;
  std::vector<int> loaded;
  GameObject* waiting = nullptr;
  GameObject* card = nullptr;
};

// The checks stand on both sides of each moment: 2.95 s and 3.05 s around the find at 3 s, then
// 4.40 s and 4.50 s around the load.
TEST_F(PartnerSearch, NothingForThreeSecondsThenThePartnerThenTheSceneOneAndAHalfSecondsLater) {
  multicoop& m = search();
  m.set();
  world.advance(2.95f);
  EXPECT_EQ(m.plfind.get()->text, "Searching...");
  EXPECT_TRUE(waiting->active_self());
  EXPECT_FALSE(card->active_self());
  EXPECT_FALSE(store().has_key("otherplname"));

  world.advance(0.1f);
  EXPECT_EQ(m.plfind.get()->text, "Player Found!");
  EXPECT_FALSE(waiting->active_self());
  EXPECT_TRUE(card->active_self());
  std::string name = m.otherplayername.get()->text;
  EXPECT_NE(std::find(m.profileNames.begin(), m.profileNames.end(), name), m.profileNames.end());
  EXPECT_EQ(store().get_string("otherplname"), name);
  // The fallback of -1 would fail the next check, so passing it proves that an index was stored.
  int picture = store().get_int("othersprite", -1);
  ASSERT_GE(picture, 0);
  ASSERT_LT(picture, 3);
  EXPECT_EQ(m.otherimage.get()->glyph, m.othersprite[picture].get()->glyph);

  world.advance(1.35f);
  EXPECT_TRUE(loaded.empty());
  world.advance(0.1f);
  EXPECT_EQ(loaded, std::vector<int>{1});
}

TEST_F(PartnerSearch, TheSceneFieldChoosesWhatOpens) {
  for (int scene : {1, 2}) {
    // All rounds share one list of loads, so it is emptied to leave only this round's entry.
    loaded.clear();
    multicoop& m = search();
    m.scene = scene;
    m.set();
    // Past the 3 s search and the 1.5 s wait, 4.5 s together.
    world.advance(4.6f);
    EXPECT_EQ(loaded, std::vector<int>{scene});
  }
}

// The first scene load takes the menu with it, and the second search's own load with it; what the
// match shows is the partner drawn last.
TEST_F(PartnerSearch, ASecondSearchDuringTheFirstDrawsAgainAndStoresOverIt) {
  multicoop& m = search();
  m.set();
  world.advance(1.0f);
  m.set();
  // Now at 4.05 s: the first search drew at 3 s, and the second, begun at 1 s, drew over it at 4
  // s.
  world.advance(3.05f);
  std::string second = m.otherplayername.get()->text;
  // At 4.55 s the first search's load, due at 4.5 s, has come and the second's, due at 5.5 s, has
  // not.
  world.advance(0.5f);
  EXPECT_EQ(loaded, std::vector<int>{1});
  EXPECT_EQ(store().get_string("otherplname"), second);
}

// setother draws at once, without the wait of a search. Repeating it gives a draw that could leave
// the range several chances to show up.
TEST_F(PartnerSearch, WithOnePictureThePartnerPictureIsAlwaysTheFirst) {
  for (int round = 0; round < 5; ++round) {
    multicoop& m = search({"Only"});
    m.setother();
    EXPECT_EQ(store().get_int("othersprite", -1), 0);
    EXPECT_EQ(m.otherimage.get()->glyph, "Only");
  }
}

// An empty picture list still stores index 0, and the image keeps its glyph.
TEST_F(PartnerSearch, NoPicturesStoresTheFirstIndexAndLeavesThePictureAlone) {
  multicoop& m = search({});
  m.setother();
  EXPECT_EQ(store().get_int("othersprite", -1), 0);
  EXPECT_EQ(m.otherimage.get()->glyph, "?");
}

// None of the component's references is set here, yet the search must still store a name and open
// the scene.
TEST_F(PartnerSearch, MissingLabelsAndPicturesAreSkipped) {
  GameObject& menu = world.create("Bare");
  multicoop& m = menu.add_component<multicoop>();
  m.set();
  world.advance(4.6f);
  EXPECT_EQ(loaded, std::vector<int>{1});
  EXPECT_TRUE(store().has_key("otherplname"));
}

// Repeats are part of the list. Hawk appears twice more than once and three other names once more
// each, so 210 entries hold 210 - 5 = 205 different names.
TEST(PartnerNames, TheListHoldsItsNamesInOrderWithTheirRepeats) {
  const auto& names = social::partner_names();
  ASSERT_EQ(names.size(), 210u);
  EXPECT_EQ(names.front(), "Wanderer42");
  EXPECT_EQ(names[10], "Chris 12");
  EXPECT_EQ(names[66], "Nymph!!");
  EXPECT_EQ(names.back(), "NovaWarden55");
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 205u);
  for (auto [name, times] : {std::pair{"Hawk", 3}, {"Defender", 2}, {"Gazer", 2}, {"Gladiator", 2}}) {
    EXPECT_EQ(std::count(names.begin(), names.end(), name), times) << name;
  }
  // Made without a world or a frame, so the names and the default scene must be there from
  // construction.
  multicoop m;
  EXPECT_TRUE(std::equal(m.profileNames.begin(), m.profileNames.end(), names.begin(), names.end()));
  EXPECT_EQ(m.scene, 1);
}

TEST(PartnerSearchData, ASceneThatIsNoBuildIndexIsRefused) {
  // The loader has to know the multicoop type, or the text would be refused for the wrong reason.
  test_support::register_types();
  engine::World world{1};
  engine::SceneLoader loader(world, engine::AssetReader("."));
  try {
    loader.load_scene_text(R"({"objects": [{"name": "Menu", "components": [{"type": "multicoop", "scene": -1}]}]})",
                           "menu.json");
    FAIL() << "a negative build index was taken";
  } catch (const std::exception& e) {
    // The message must name the field, so that whoever edits the scene data can find the bad
    // value.
    EXPECT_NE(std::string(e.what()).find("scene"), std::string::npos) << e.what();
  }
}

}  // namespace
