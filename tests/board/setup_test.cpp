// Set-up of a board piece: the variant and price of an offer, group prices, the random connector,
// the pop-in, the core piece's cell and the pointer-down lock.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "board/direction.h"
#include "board/variant_choice.h"
#include "board_world.h"
#include "engine/core/random.h"
#include "engine/input/pointer_gestures.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/text.h"
#include "progress/bonuses_in_play.h"

using board::itemui;

namespace board_test {
namespace {

using engine::Vec3;

// Checks the draw of a variant twice: first as a plain function with seeded generators, then
// through whole pieces on a fixture board. The board tests share one path: set the allowed list
// and, where it matters, the tutorial step, deck or coins, make the offer, let the world run so
// that the piece sets itself up, and only then read its fields. Changes made to a piece between
// its creation and that run still count. Random results are gathered into a set and compared with
// the exact set of possible values, so a missing value fails as surely as an extra one.
const Vec3 kOfferPoint{0, 0, -9.2f};
// Variant k costs 10 + k, so each price names one variant: a shown price of 12 can only belong to
// variant 2.
const std::vector<int> kPrices = {10, 11, 12, 13, 14, 15, 16, 17};

// Returns the index of the active variant, or -1 when none is active. A second active one is
// reported as a failure without ending the test, and the last one found is returned.
int active_variant(const itemui& piece) {
  int found = -1;
  for (size_t k = 0; k < piece.items.size(); ++k) {
    if (piece.items[k]->active_self()) {
      EXPECT_EQ(found, -1) << "more than one variant active";
      found = static_cast<int>(k);
    }
  }
  return found;
}

// The first and last entries are the inclusive bounds, in either order, cut to the variants that
// exist. {2, 7, 4} draws from 2 to 4; {5, 9} with six variants leaves only 5; {-3, 1} leaves 0 and
// 1.
TEST(VariantChoice, DrawsBetweenTheFirstAndLastAllowedVariant) {
  struct Case {
    const char* what;
    std::vector<int> allowed;
    int variants;
    std::set<int> possible;
  } cases[] = {
      {"one value", {3}, 8, {3}},
      {"the middle value is never consulted", {2, 7, 4}, 8, {2, 3, 4}},
      {"an empty list offers the first variant", {}, 8, {0}},
      {"bounds high to low", {4, 2}, 8, {2, 3, 4}},
      {"bounds past the last variant", {5, 9}, 6, {5}},
      {"bounds below the first variant", {-3, 1}, 6, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Random random(5);
    std::vector<int> stored = c.allowed;
    std::set<int> seen;
    // The result is optional and is read unchecked here, which holds because every case has at
    // least one variant. The fixed seed makes the 200 draws the same on every run.
    for (int i = 0; i < 200; ++i) seen.insert(*board::choose_variant(c.allowed, c.variants, random));
    EXPECT_EQ(seen, c.possible);
    EXPECT_EQ(c.allowed, stored);
  }
  engine::Random random(5);
  // With no variants there is no index to give, so the result is empty and a caller has to test it
  // before indexing.
  EXPECT_FALSE(board::choose_variant({0}, 0, random).has_value());
}

// The bounds are cut to the piece's five variants first, then narrowed to what the deck holds. {0,
// 2} with a deck of {1, 5} leaves 1; with {4, 5} nothing is left, so the whole range 0 to 2 comes
// back rather than an empty draw. A slot of -1 matches no variant.
TEST(VariantChoice, DrawsTheAllowedVariantsTheDeckHolds) {
  struct Case {
    const char* what;
    std::vector<int> allowed;
    std::vector<int> deck;
    std::set<int> possible;
  } cases[] = {
      {"a deck lacking an allowed variant", {0, 4}, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"a deck of one allowed variant", {0, 2}, {1, 5}, {1}},
      {"a deck holding none of them", {0, 2}, {4, 5}, {0, 1, 2}},
      {"an empty deck", {0, 2}, {}, {0, 1, 2}},
      {"the same item twice", {0, 4}, {3, 3, -1}, {3}},
      {"the middle value is never consulted", {2, 7, 4}, {7, 4}, {4}},
      {"a deck variant past the piece's", {0, 5}, {5, 1}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Random random(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(*board::choose_variant(c.allowed, c.deck, 5, random));
    EXPECT_EQ(seen, c.possible);
  }
}

// A deck that holds every allowed variant draws as the level's list does: the same seed, the same offers.
TEST(VariantChoice, AFullDeckDrawsAsTheLevelsList) {
  // Both generators start from one seed and are used side by side for 50 rounds, so the two forms
  // must also take the same amount of randomness per draw; otherwise the sequences would drift
  // apart. The deck's extra item 3 lies outside 0 to 2 and must not disturb this.
  engine::Random with_deck(9);
  engine::Random without(9);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(board::choose_variant({0, 2}, {0, 1, 2, 3}, 6, with_deck), board::choose_variant({0, 2}, 6, without));
  }
}

TEST(VariantChoice, TheFirstLevelToOfferAnItem) {
  // An item counts as offered when it lies within a level's bounds, listed or not: item 3 is first
  // found at index 4, where {0, 4} spans it. Levels are counted from 0, and an item no level spans
  // gives an empty result.
  const std::vector<std::vector<int>> levels = {{0}, {0, 2}, {0, 2}, {0, 2}, {0, 4}, {0, 4}, {0, 5}};
  struct Case {
    int item;
    std::optional<int> level;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 4}, {4, 4}, {5, 6}, {6, std::nullopt}, {-1, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(board::first_level_offering(levels, c.item), c.level) << "item " << c.item;
  EXPECT_EQ(board::first_level_offering({{}, {3, 1}}, 0), 0) << "an empty list offers the first variant";
  EXPECT_EQ(board::first_level_offering({{}, {3, 1}}, 2), 1) << "bounds high to low";
}

class SetupTest : public BoardWorld {
 protected:
  // Two cells are enough, since no test here drops a piece on the board.
  void SetUp() override { lay_board({{0, 0}, {0, 1}}, {}); }
};

TEST_F(SetupTest, AnOfferShowsOneVariantWithItsPriceAndKeepsTheAllowedList) {
  set_tut(0);
  // The deck holds 2, 3 and 4, so it does not narrow the allowed range. It also holds 7, the
  // middle entry of the allowed list, which shows that 7 is left out by the bounds and not by the
  // deck.
  for (auto [slot, item] : {std::pair{"deck1", 2}, {"deck2", 3}, {"deck3", 4}, {"deck4", 7}}) {
    engine::prefs().set_int(slot, item);
  }
  // The slots have to be written before this call, because the offers go by the deck read here.
  progress::hold_battle_bonuses(world, progress::read_battle_bonuses());
  set_allowed({2, 7, 4});
  std::vector<itemui*> offered;
  for (int i = 0; i < 30; ++i) offered.push_back(&offer_piece(kOfferPoint, kPrices));
  settle();
  std::set<int> seen;
  for (itemui* piece : offered) {
    int variant = active_variant(*piece);
    seen.insert(variant);
    // Stops the test before -1 could be used as an index into kPrices.
    ASSERT_GE(variant, 0);
    EXPECT_EQ(piece->pricenum, kPrices[variant]);
    EXPECT_EQ(piece->pricetext->text, std::to_string(kPrices[variant]));
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  // The list belongs to the level and serves later offers too, so a draw must leave even its
  // unused middle entry in place.
  EXPECT_EQ(waves->itemavail, (std::vector<int>{2, 7, 4}));
}

// The deck read at the battle's set-up decides: of the level's variants, those the deck slots hold.
TEST_F(SetupTest, OffersShowTheLevelsVariantsThatTheDeckHolds) {
  set_tut(0);
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> slots;
    std::set<int> possible;
  } cases[] = {
      {"the fresh deck lacks variant 4", {}, {0, 1, 2, 3}},
      {"a deck of 4 and 1 with empty slots", {{"deck1", 4}, {"deck2", -1}, {"deck3", 1}, {"deck4", -1}}, {1, 4}},
      {"a deck holding none of them", {{"deck1", 5}, {"deck2", 5}, {"deck3", -1}, {"deck4", 6}}, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own store for one pass of the loop, so slots written by one case cannot
    // reach the next. The first case writes none and relies on the default deck.
    engine::ScopedPreferenceStore fresh;
    for (auto [key, item] : c.slots) engine::prefs().set_int(key, item);
    progress::hold_battle_bonuses(world, progress::read_battle_bonuses());
    set_allowed({0, 4});
    std::vector<itemui*> offered;
    // The widest case has five possible variants. If they are drawn evenly, the chance that 60
    // offers miss one of them is below one in 100,000.
    for (int i = 0; i < 60; ++i) offered.push_back(&offer_piece(kOfferPoint, kPrices));
    settle();
    std::set<int> seen;
    for (itemui* piece : offered) seen.insert(active_variant(*piece));
    EXPECT_EQ(seen, c.possible);
  }
}

// The price list also sets how many variants the piece has. {9} with three prices is cut to
// variant 2 at price 12, while an empty price list leaves no variant active and a price of 0.
TEST_F(SetupTest, BadVariantDataNeverCrashesAndLeavesTheStoredValues) {
  set_tut(0);
  struct Case {
    const char* what;
    std::vector<int> allowed;
    std::vector<int> prices;
    int variant;
    int price;
  } cases[] = {
      {"past the variants", {9}, {10, 11, 12}, 2, 12},
      {"empty list", {}, {10, 11, 12}, 0, 10},
      {"high to low", {1, 1}, {10, 11, 12}, 1, 11},
      {"no variants at all", {0}, {}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_allowed(c.allowed);
    itemui& piece = offer_piece(kOfferPoint, c.prices);
    settle();
    EXPECT_EQ(active_variant(piece), c.variant);
    EXPECT_EQ(piece.pricenum, c.price);
    EXPECT_EQ(waves->itemavail, c.allowed);
  }
}

// The leader is child 0 and its total covers the group: 10 + 20 + 30 = 60. The totals of the
// others stay at 20 and 30, and their text stays empty so that the price appears once.
TEST_F(SetupTest, AGroupLeaderShowsTheWholePriceAndMembersKeepTheirOwn) {
  set_allowed({0});
  engine::GameObject& holder = offer_group({0, 0}, {{}, {}, {}}, {{0, 0}, {0, 1}, {1, 0}}, {10, 20, 30});
  settle();
  itemui& leader = *holder.child(0)->get<itemui>();
  EXPECT_EQ(leader.totalprice, 60);
  EXPECT_EQ(leader.pricetext->text, "60");
  EXPECT_EQ(holder.child(1)->get<itemui>()->totalprice, 20);
  EXPECT_EQ(holder.child(2)->get<itemui>()->totalprice, 30);
  EXPECT_EQ(holder.child(1)->get<itemui>()->pricetext->text, "");
}

// The tutorial lays out its offers' connectors itself until its last placement step (3), which comes a
// step before the fight that ends it (4).
TEST_F(SetupTest, ASingleOfferGetsARandomConnectorFromTheTutorialsLastPlacementOn) {
  set_allowed({0});
  struct Case {
    int tut;
    bool gains;
  } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}, {50, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tut);
    set_tut(c.tut);
    itemui& bare = offer_piece(kOfferPoint, {5});
    // This piece already has its top connector. The random direction may fall on that same one, so
    // it can end with one connector or two, whereas the bare piece must end with exactly one.
    itemui& with_one = offer_piece(kOfferPoint, {5});
    with_one.branches[board::kTop]->set_active(true);
    settle();
    int bare_count = 0;
    int other_count = 0;
    for (int d = 0; d < 6; ++d) {
      bare_count += has_branch(bare, d);
      other_count += has_branch(with_one, d);
    }
    EXPECT_EQ(bare_count, c.gains ? 1 : 0);
    EXPECT_GE(other_count, 1);
    EXPECT_LE(other_count, c.gains ? 2 : 1);
  }
}

TEST_F(SetupTest, TheOfferPopsInAtFifteenUnitsASecondWithoutOvershooting) {
  set_allowed({0});
  itemui& piece = offer_piece(kOfferPoint, {5});
  piece.fullscale = {1, 1, 1};
  // The pop-in starts from this depth, set by hand before the set-up runs, so that the frame
  // values below can be worked out exactly.
  piece.transform().set_local_scale({1, 1, 0.05f});
  run(0.15f);  // before its set-up
  std::vector<float> grown;
  for (int frame = 0; frame < 12; ++frame) {
    world.step();
    float depth = piece.transform().local_scale().z;
    // Frames before the growth starts are skipped, so the test does not depend on the exact frame
    // of the set-up. The exact comparison works because an untouched depth is still the very same
    // float.
    if (depth != 0.05f) grown.push_back(depth);
  }
  // A quarter of a unit a frame at 60 frames a second, the last step cut short at the full scale.
  const float wanted[] = {0.3f, 0.55f, 0.8f, 1.0f, 1.0f};
  ASSERT_GE(grown.size(), std::size(wanted));
  for (size_t i = 0; i < std::size(wanted); ++i) EXPECT_NEAR(grown[i], wanted[i], 1e-5f) << "frame " << i;
  EXPECT_FLOAT_EQ(piece.transform().local_scale().x, 1.0f);
  // The pop-in has to end by itself; a routine still waiting at full scale would show up here.
  EXPECT_EQ(world.scheduler().running_routines(), 0u);
}

TEST_F(SetupTest, AnOfferAlreadyAtFullScaleEndsItsPopInAtOnce) {
  set_allowed({0});
  itemui& piece = offer_piece(kOfferPoint, {5});
  // With nothing left to grow, the routine must see that it is done instead of waiting for a step
  // that never comes.
  piece.fullscale = piece.transform().local_scale();
  run(0.25f);
  EXPECT_EQ(world.scheduler().running_routines(), 0u);
}

TEST_F(SetupTest, TheCorePieceClaimsItsCellAndHasNoPrice) {
  settle();
  EXPECT_TRUE(core->tile->filled);
  // The link has to hold from both ends: the piece names its cell, and the cell is marked filled
  // and names the piece.
  EXPECT_EQ(core->tile->itemui.get(), core);
  EXPECT_EQ(core->pricetext->text, "");
}

TEST_F(SetupTest, PointerDownPicksUpOnlyAfterSetUpAndWhileUnlocked) {
  set_allowed({0});
  // 50 coins cover the price of 5, so lack of money cannot be the reason why the locked piece
  // stays put.
  set_coins(50);
  itemui& piece = offer_piece(kOfferPoint, {5});
  piece.no = true;
  settle();
  engine::press(world, piece.object());
  EXPECT_FALSE(drag->hascard);
  EXPECT_EQ(drag->tmpitem.get(), nullptr);
  piece.no = false;
  // Only the pointer-down is sent, with no release that could drop the piece before the check. The
  // screen point is read unchecked, so the piece has to be in view.
  engine::pointer_down(world, *engine::screen_point_of(world, piece.object()));
  world.step();
  EXPECT_TRUE(drag->hascard);
}

}  // namespace
}  // namespace board_test
