// The deck upgrade screen: seeded keys and labels, the price sequence, purchases at the edge of the
// wallet, and the marker of an affordable upgrade.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/text.h"
#include "menu_world.h"

using meta::deckupg;

namespace {

using meta_test::MenuWorld;

// Tests write their amounts before build() and start(), because the set-up takes prices, levels
// and labels from the store. They then call upgrade1 and compare the stored keys with the labels.
// The wallet label belongs to the main menu, reached through main, and the cards to upgrades.
class DeckUpgrades : public ::testing::Test, public MenuWorld {
 protected:
  // Without a stored level the menu would leave for the tutorial battle at start.
  void SetUp() override { store("level", 1); }
  engine::ScopedPreferenceStore prefs;
};

// Each price is the last one plus a fifth, cut to a whole number: 72 gives 86.4, so 86, and 86
// gives 103.2, so 103. The cut price feeds the next step, so a direct power of 1.2 drifts away: it
// gives 124 where the sequence has 123.
TEST(UpgradePrice, RisesByAFifthTruncatedEachTime) {
  const int expected[] = {50, 60, 72, 86, 103, 123, 147, 176, 211, 253, 303, 363, 435};
  for (size_t i = 0; i + 1 < std::size(expected); ++i) EXPECT_EQ(deckupg::next_price(expected[i]), expected[i + 1]);
  EXPECT_EQ(deckupg::next_price(2147483647), 2147483647);
  // A fifth more would be 2280000000, past the largest int, so the price stops at that limit
  // instead of overflowing.
  EXPECT_EQ(deckupg::next_price(1900000000), 2147483647);
}

TEST_F(DeckUpgrades, AFreshStoreSeedsEveryCardAtFiftyAndLevelOne) {
  build();
  start();
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(text(upgrades->money[k]), "50");
    EXPECT_EQ(text(upgrades->level[k]), "LEVEL 1");
    EXPECT_EQ(text(upgrades->dmgpercent[k]), "+10%");
  }
  // Key numbers start at 1 and the label lists at 0: priceupg1 goes with money[0], and upg12 with
  // level[1].
  EXPECT_EQ(stored("priceupg1"), 50);
  EXPECT_EQ(stored("upg12"), 1);
  EXPECT_FALSE(engine::prefs().has_key("priceupg3")) << "one pair of keys per card";
  EXPECT_TRUE(shown(upgrades->uparrow)) << "50 gems buy the first upgrade";
}

struct Purchase {
  int gem;
  int price;
  int gem_after;
  int price_after;
  int level_after;
};

class UpgradeAtTheEdge : public DeckUpgrades, public ::testing::WithParamInterface<Purchase> {};

TEST_P(UpgradeAtTheEdge, PaysOnlyWhatTheWalletHolds) {
  const Purchase p = GetParam();
  store("gem", p.gem);
  store("priceupg2", p.price);
  store("upg12", 2);
  build();
  start();
  upgrades->upgrade1(2);
  EXPECT_EQ(stored("gem"), p.gem_after);
  EXPECT_EQ(stored("priceupg2"), p.price_after);
  EXPECT_EQ(stored("upg12"), p.level_after);
  EXPECT_EQ(text(upgrades->money[1]), std::to_string(p.price_after));
  EXPECT_EQ(text(upgrades->level[1]), "LEVEL " + std::to_string(p.level_after));
  EXPECT_EQ(text(upgrades->dmgpercent[1]), "+" + std::to_string(p.level_after * 10) + "%");
  // This label is on another component than the upgrade screen, so a purchase has to refresh it as
  // well.
  EXPECT_EQ(text(main->gemt), std::to_string(p.gem_after));
}

// 59 gems are one short of 60 and change nothing. 60 are just enough and leave 0. 500 less 435
// leaves 65, and the next price is 435 + 87 = 522.
INSTANTIATE_TEST_SUITE_P(Gems, UpgradeAtTheEdge,
                         ::testing::Values(Purchase{59, 60, 59, 60, 2}, Purchase{60, 60, 0, 72, 3},
                                           Purchase{500, 435, 65, 522, 3}));

TEST_F(DeckUpgrades, TheSequenceFromTheFirstPriceAndItsLabels) {
  store("gem", 100000);
  build();
  start();
  // Prices shown after each purchase, so the first one paid, 50, is not listed. The twelve
  // purchases cost 1947 gems in all, well within the wallet.
  const int prices[] = {60, 72, 86, 103, 123, 147, 176, 211, 253, 303, 363, 435};
  int level = 1;
  for (int price : prices) {
    upgrades->upgrade1(1);
    ++level;
    EXPECT_EQ(text(upgrades->money[0]), std::to_string(price));
    EXPECT_EQ(text(upgrades->level[0]), "LEVEL " + std::to_string(level));
  }
  EXPECT_EQ(stored("upg11"), 13);
  EXPECT_EQ(text(upgrades->dmgpercent[0]), "+130%");
}

TEST_F(DeckUpgrades, TheMarkerFollowsTheLastCard) {
  store("gem", 70);
  store("priceupg1", 200);
  store("priceupg2", 60);
  build();
  start();
  EXPECT_TRUE(shown(upgrades->uparrow));
  upgrades->upgrade1(2);
  EXPECT_EQ(stored("gem"), 10);
  EXPECT_FALSE(shown(upgrades->uparrow)) << "the last card now asks 72 of 10 gems";
}

// Every card asks 50 here. The wallet's label and the marker change together, whoever changed the gems.
TEST_F(DeckUpgrades, GemsSpentOrCreditedElsewhereInTheMenuMoveTheMarker) {
  struct Case {
    const char* what;
    int gem;
    int pending;
    bool buys_health;
    bool marked_before;
    int gem_after;
  } cases[] = {{"base health for 150 of 160 gems", 160, 0, true, true, 10},
               {"a battle's 40 gems credited to 10", 10, 40, false, false, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own menu over the fixture's one store, so the second overwrites the gems
    // left by the first. Prices stay at 50, as neither case buys an upgrade.
    MenuWorld menu_world;
    menu_world.store("gem", c.gem);
    menu_world.store("tmpgem", c.pending);
    menu_world.build();
    menu_world.start();
    EXPECT_EQ(shown(menu_world.upgrades->uparrow), c.marked_before);
    if (c.buys_health) menu_world.main->addhealth();
    menu_world.world.advance(1.6f);  // a pending credit lands within a second and a half
    EXPECT_EQ(stored("gem"), c.gem_after);
    EXPECT_EQ(text(menu_world.main->gemt), std::to_string(c.gem_after));
    // A wallet equal to the price is enough: 50 gems show the marker and 10 do not.
    EXPECT_EQ(shown(menu_world.upgrades->uparrow), c.gem_after >= 50);
  }
}

TEST_F(DeckUpgrades, ItemNumbersWithoutACardAndDamagedPricesBuyNothing) {
  store("gem", 500);
  build();
  start();
  // Only cards 1 and 2 exist; the numbers on both sides of them, a negative one and the largest
  // int must be ignored.
  for (int num : {0, 3, -1, 2147483647}) upgrades->upgrade1(num);
  // 500 gems would pass a plain comparison with -40, and subtracting it would add 40 gems, so the
  // price itself has to be refused.
  store("priceupg1", -40);
  upgrades->upgrade1(1);
  EXPECT_EQ(stored("gem"), 500);
  EXPECT_EQ(stored("upg11"), 1);
  EXPECT_FALSE(engine::prefs().has_key("priceupg3"));
}

}  // namespace
