// The leaderboard: the counts drawn around the player's trophies, the player's place and the rows'
// labels, and a panel of its own (a scene fixture) for the scroll to the player's row and the marker.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "social/LeaderboardController.h"
#include "social/LeaderboardItem.h"
#include "social/ranking.h"
#include "support/types.h"

using social::LeaderboardController;

namespace {

// The counts come sorted from highest to lowest, so the bounds on front() and back() cover all 400
// of them. 100 is the last number of trophies that falls under this rule.
TEST(Ranks, UpToOneHundredTrophiesEveryCountIsBelowOneHundred) {
  engine::Random random{4};
  for (int trophies : {0, 37, 100}) {
    std::vector<int> ranks = social::random_ranks(trophies, 400, random);
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end(), std::greater<int>()));
    EXPECT_GE(ranks.back(), 0);
    EXPECT_LE(ranks.front(), 99);
  }
}

// For 101 trophies the counts run from 101 - 70 = 31 to 101 + 4 = 105. Those up to 99 should be
// 7/10 + 3/10 x 69/75 = 97.6 % of the rows, well over the 700 asked for, and those above 101 are
// 3/10 x 4/75 = 1.6 %, about 16 in 1,000.
TEST(Ranks, AboveOneHundredMostCountsLieJustBelowThePlayer) {
  engine::Random random{4};
  std::vector<int> ranks = social::random_ranks(101, 1000, random);
  EXPECT_GE(ranks.back(), 31);
  EXPECT_LE(ranks.front(), 105);
  long close = std::count_if(ranks.begin(), ranks.end(), [](int r) { return r <= 99; });
  long above = std::count_if(ranks.begin(), ranks.end(), [](int r) { return r > 101; });
  EXPECT_GT(close, 700) << "seven rows in ten and a share of the others";
  EXPECT_GT(above, 0);
}

// The ends are compared for equality, which needs enough rows to draw both. The top count is the
// rarer, with a chance of 3/10 x 1/75 = 0.4 % a row, so about 80 of the 20,000 rows should hit it.
TEST(Ranks, AboveOneHundredEveryCountLiesFromSeventyBelowToFourAbove) {
  engine::Random random{6};
  for (int trophies : {101, 1000, 54321}) {
    std::vector<int> ranks = social::random_ranks(trophies, 20000, random);
    EXPECT_EQ(ranks.back(), trophies - 70) << trophies;
    EXPECT_EQ(ranks.front(), trophies + 4) << trophies;
  }
}

// Seven rows in ten draw from T - 70 to T - 2 and three from T - 70 to T + 4; only the three can pass
// T - 2, each of the 6 counts above it with a chance of 1 in 75: 3/10 x 6/75 = 2.4 % of the rows.
TEST(Ranks, AboveOneHundredSevenRowsInTenStayBelowThePlayer) {
  engine::Random random{8};
  const int trophies = 1000;
  const int rows = 100000;
  std::vector<int> ranks = social::random_ranks(trophies, rows, random);
  // Counts the six values from 999 to 1004, about 2,400 rows. The share strays by some 0.0005 (one
  // standard deviation) at this number of rows, so the tolerance of 0.002 is about four times
  // that.
  long past = std::count_if(ranks.begin(), ranks.end(), [&](int r) { return r > trophies - 2; });
  EXPECT_NEAR(double(past) / rows, 0.024, 0.002);
}

// This is the greatest 32-bit int, so trophies + 4 does not fit in one. A count that had wrapped
// to a negative number would sort to the back and fall below the bound of 2147483577.
TEST(Ranks, TrophiesAtTheEndOfTheRangeDrawWithoutWrapping) {
  engine::Random random{4};
  std::vector<int> ranks = social::random_ranks(2147483647, 50, random);
  EXPECT_GE(ranks.back(), 2147483647 - 70);
}

// A count equal to the player's trophies ranks behind the player. With 50 trophies only 90 and 70
// are ahead, which gives place 3; rows 0 and 1 keep #1 and #2, and the rows from index 2 on skip
// the player's number and read #4, #5, #6. With 0 trophies all five counts are ahead, so the place
// is 6 and no label shifts.
TEST(Ranks, ThePlayersPlaceAndTheRowLabels) {
  struct Case {
    int trophies;
    std::vector<int> ranks;
    int place;
    std::vector<std::string> labels;
  } cases[] = {
      {100, {99, 80, 0}, 1, {"#2", "#3", "#4"}},
      {50, {90, 70, 50, 20, 10}, 3, {"#1", "#2", "#4", "#5", "#6"}},
      {0, {9, 7, 5, 2, 1}, 6, {"#1", "#2", "#3", "#4", "#5"}},
  };
  for (const Case& c : cases) {
    int place = social::player_place(c.ranks, c.trophies);
    EXPECT_EQ(place, c.place) << c.trophies;
    for (int k = 0; k < static_cast<int>(c.labels.size()); ++k) {
      EXPECT_EQ(social::row_place_text(k, place), c.labels[k]) << c.trophies << " row " << k;
    }
  }
}

// A panel of five rows in a list taller than its view, the player's row among them, and a marker far off.
constexpr const char* kPanel = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Leader", "active": false,
     "components": [{"type": "RectTransform", "size_delta": [600, 900]},
                    {"type": "LeaderboardController", "scrollRect": "@./View#ScrollView", "content": "@./View/Content#RectTransform",
                     "blankProfile": "@./View/Content/Me#RectTransform", "okayButton": "@./Okay",
                     "playerPlaceText": "@./View/Content/Me/Place#Text", "playerItemAnimator": "@./Marker#Animator",
                     "totalIconSprites": ["@./Icons/T#Image", "@./Icons/S#Image", "@./Icons/G#Image"],
                     "leaderboardItems": ["@./View/Content/Row0#LeaderboardItem", "@./View/Content/Row1#LeaderboardItem",
                                          "@./View/Content/Row2#LeaderboardItem", "@./View/Content/Row3#LeaderboardItem",
                                          "@./View/Content/Row4#LeaderboardItem"]}],
     "children": [
      {"name": "View", "components": [{"type": "RectTransform", "size_delta": [560, 300]},
                                      {"type": "ScrollView", "viewport": "@.#RectTransform", "content": "@./Content#RectTransform"}],
       "children": [
        {"name": "Content", "components": [{"type": "RectTransform", "anchor_min": [0.5, 1], "anchor_max": [0.5, 1],
                                            "pivot": [0.5, 1], "size_delta": [560, 600]},
                                           {"type": "VerticalLayout", "fit_height": true}],
         "children": [
          {"name": "Row0", "template": "$row.json"}, {"name": "Row1", "template": "$row.json"},
          {"name": "Row2", "template": "$row.json"}, {"name": "Me", "template": "$row.json"},
          {"name": "Row3", "template": "$row.json"}, {"name": "Row4", "template": "$row.json"}]}]},
      {"name": "Icons", "active": false, "children": [
        {"name": "T", "components": [{"type": "RectTransform"}, {"type": "Image", "glyph": "T"}]},
        {"name": "S", "components": [{"type": "RectTransform"}, {"type": "Image", "glyph": "S"}]},
        {"name": "G", "components": [{"type": "RectTransform"}, {"type": "Image", "glyph": "G"}]}]},
      {"name": "Okay", "active": false, "components": [{"type": "RectTransform"}]},
      {"name": "Marker",
       "components": [{"type": "RectTransform", "anchored_position": [0, 400], "size_delta": [40, 40]}, {"type": "Animator"}]}]}]}]})";

// The template for the five rows and for the player's own row, each under its own name in the
// panel. Six rows of 100 fill the list's height of 600, which the scroll tests count on. The name
// starts as "scene", so a row that was never given a name fails the comparison.
constexpr const char* kRow = R"({"name": "Row",
  "components": [{"type": "RectTransform", "size_delta": [560, 100]},
                 {"type": "LeaderboardItem", "placeText": "@./Place#Text", "nameText": "@./Name#Text",
                  "rankText": "@./Rank#Text", "icon": "@./Icon#Image"}],
  "children": [{"name": "Place", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
               {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "scene"}]},
               {"name": "Rank", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
               {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

// Loads the panel from text into a world with a fixed seed. Each test gets a new fixture, so its
// draws start from the same seed whichever tests ran before.
class LeaderboardPanel : public ::testing::Test {
 protected:
  // The types are registered before any scene is loaded, because the scene text names its
  // components by type. The process id in the folder's name keeps test processes that run side by
  // side apart.
  LeaderboardPanel() {
    test_support::register_types();
    dir = std::filesystem::temp_directory_path() / ("hb-leader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    // The temporary stream closes at the end of this statement, so the template is complete on
    // disk before a loader reads it.
    std::ofstream(dir / "row.json") << kRow;
  }
  ~LeaderboardPanel() override { std::filesystem::remove_all(dir); }

  // The trophies are stored before the panel is activated, since the controller builds its list
  // when first shown. The panel is inactive in the scene text, and the one step after set_active
  // lets it build. Tests that call this in a loop unload the scene in between, as objects are
  // looked up by fixed paths.
  LeaderboardController& show_panel(int trophies) {
    prefs.store().set_int("trophy", trophies);
    engine::SceneLoader loader(world, engine::AssetReader(dir.string()));
    loader.load_scene_text(kPanel, "leader.json");
    panel = world.find_path("/Canvas/Leader");
    panel->set_active(true);
    world.step();
    return *panel->get<LeaderboardController>();
  }
  engine::GameObject* find(const std::string& path) const { return world.find_path("/Canvas/Leader/" + path); }
  // The path is relative to the panel and must lead to an object that has a Text.
  std::string text(const std::string& path) const { return find(path)->get<engine::Text>()->text; }

  std::filesystem::path dir;
  engine::World world{9};
  engine::ScopedPreferenceStore prefs;
  engine::GameObject* panel = nullptr;
};

// The rows are checked by their place in leaderboardItems, not by where they stand on the screen:
// row k keeps the k-th name and count even when the player's row sits among them.
TEST_F(LeaderboardPanel, RowsTakeTheNamesInOrderAndThePlayerSitsAtItsPlace) {
  for (int trophies : {100, 0, 60}) {
    LeaderboardController& board = show_panel(trophies);
    ASSERT_EQ(board.randomRanks.size(), 5u);
    int place = social::player_place(board.randomRanks, trophies);
    EXPECT_EQ(board.playerPlaceNumber, place);
    // Places count from 1 and siblings from 0: at place 3 the player's row has index 2, with two
    // rows ahead of it.
    EXPECT_EQ(find("View/Content/Me")->sibling_index(), place - 1);
    EXPECT_EQ(text("View/Content/Me/Place"), "#" + std::to_string(place));
    const char* names[] = {"Wanderer42", "PixelPioneer1", "CyberStorm99", "NovaKnight21", "QuantumQuest"};
    for (int k = 0; k < 5; ++k) {
      std::string row = "View/Content/Row" + std::to_string(k) + "/";
      EXPECT_EQ(text(row + "Name"), names[k]);
      EXPECT_EQ(text(row + "Rank"), std::to_string(board.randomRanks[k]));
      EXPECT_EQ(text(row + "Place"), social::row_place_text(k, place));
      // Which icon a row gets is left open; it has to be one of the three in totalIconSprites.
      std::string icon = find(row + "Icon")->get<engine::Image>()->glyph;
      EXPECT_TRUE(icon == "T" || icon == "S" || icon == "G") << icon;
    }
    // With up to 100 trophies no count exceeds 99, so 100 trophies give first place whatever the
    // seed draws. For 0 and 60 the place depends on the draw and is compared with player_place
    // instead.
    if (trophies == 100) {
      EXPECT_EQ(place, 1);
    }
    world.unload_scene();
  }
}

// Looks at the panel at about 1.0, 1.1 and 1.8 seconds after it is shown: still scrolling with the
// button hidden, then at the end of the list with the button shown, then with the marker on the
// row. Place 6 is the last of the six rows, so the scroll has the whole way to go.
TEST_F(LeaderboardPanel, TheViewReachesThePlayersRowOneSecondAfterTheWaitAndTheMarkerFliesOntoIt) {
  prefs.store().set_int("trophyChange", 1);
  LeaderboardController& board = show_panel(0);
  EXPECT_EQ(board.playerPlaceNumber, 6) << "every count of this seed is above 0";
  engine::ScrollView* view = find("View")->get<engine::ScrollView>();
  engine::GameObject* okay = find("Okay");
  engine::Animator* marker = find("Marker")->get<engine::Animator>();
  world.advance(1.0f);
  EXPECT_FALSE(okay->active_self());
  // The fallback of -1 tells a key that was set back to 0 from one that is no longer there.
  EXPECT_EQ(prefs.store().get_int("trophyChange", -1), 0) << "read once and reset";
  world.advance(0.1f);
  EXPECT_TRUE(okay->active_self());
  EXPECT_FLOAT_EQ(view->normalized_position, 0.0f) << "the last row sits at the end of the list";
  EXPECT_FALSE(marker->trigger_is_set("effect"));

  world.advance(0.7f);
  EXPECT_TRUE(marker->trigger_is_set("effect"));
  engine::Vec3 row = find("View/Content/Me")->transform().position();
  // Positions are compared after the scroll has ended, since the row moves along with the list
  // until then.
  EXPECT_LE(engine::distance(marker->transform().position(), row), 1.0f);
}

// The list is 600 high in a view of 300, its rows 100 high. A point y below the top of the list scrolls to
// 1 - (y - 150) / (600 - 300), held within 0 and 1: the row centred there sits mid-view. The view starts
// where the world origin does (150 below the top: at 1) and moves a sixtieth of the way each frame of
// the one-second scroll.
TEST_F(LeaderboardPanel, TheViewScrollsEvenlyToWhereThePlayersRowSitsMidView) {
  // The middle of row r lies 100r + 50 below the top. Row 2 is at 250 and gives 1 - 100/300 = 2/3;
  // row 3 is at 350 and gives 1/3. Row 0 would give 4/3 and row 5 would give -1/3, so they are
  // held at 1 and 0.
  struct Case {
    int row;  // the player's row, counted from the top
    float end;
  } cases[] = {{0, 1}, {1, 1}, {2, 2 / 3.0f}, {3, 1 / 3.0f}, {4, 0}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "the player's row at " << c.row);
    show_panel(0);
    // Moved before the first wait ends, when the scroll reads where the row is.
    find("View/Content/Me")->set_sibling_index(c.row);
    engine::ScrollView* view = find("View")->get<engine::ScrollView>();
    // Starts with the position before the first of the 80 frames, so path[k] - path[k - 1] is what
    // frame k moved. The 80 frames leave room for the wait, the 60 frames of scrolling and some at
    // rest after them.
    std::vector<float> path{view->normalized_position};
    for (int frame = 0; frame < 80; ++frame) {
      world.step();
      path.push_back(view->normalized_position);
    }
    EXPECT_NEAR(path.back(), c.end, 1e-4f);
    int moving = 0;
    for (size_t k = 1; k < path.size(); ++k) {
      float step = path[k] - path[k - 1];
      // The smallest real step is a third of the range over 60 frames, about 0.0056, so this limit
      // cannot swallow one.
      if (std::fabs(step) < 1e-5f) continue;  // standing, or set to the end exactly
      ++moving;
      // The scroll runs down from 1, so steps are negative: for row 4 each is (0 - 1) / 60, about
      // -0.0167. Equal steps show that the speed stays even.
      EXPECT_NEAR(step, (c.end - 1) / 60, 1e-5f) << "frame " << k;
    }
    // Rows 0 and 1 have their goal where the view already stands, so no frame moves it.
    EXPECT_EQ(moving, c.end == 1 ? 0 : 60);
    world.unload_scene();
  }
}

// `first` is a copy, because `board` refers to the live controller. A second build would draw five
// new counts from a random source that has moved on, and these would hardly match the first.
TEST_F(LeaderboardPanel, ItBuildsOnceWhenFirstShown) {
  LeaderboardController& board = show_panel(50);
  std::vector<int> first = board.randomRanks;
  panel->set_active(false);
  panel->set_active(true);
  world.step();
  EXPECT_EQ(board.randomRanks, first);
}

}  // namespace
