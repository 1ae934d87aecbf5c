// What the auto-player does next in the menu, from what the menu shows: the deck first, then keys, then
// gems, always the cheapest it can pay for, and nothing it cannot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu_spending.h"

using game::MenuChoice;
using game::MenuShown;
using Kind = game::MenuChoice::Kind;

namespace {

// A store a few battles in: the first four items in the deck, each upgrade at 50 gems, health at 150,
// the first node at 1 key, the skills at 2, 3 and 4 keys.
MenuShown fresh_menu() {
  // Gems, keys, base health and upgrade levels keep the struct's defaults; the cases that expect
  // no purchase rely on the wallet starting empty.
  MenuShown shown;
  shown.health_price = 150;
  shown.node_price = 1;
  shown.skill_prices = {2, 3, 4};
  shown.upgrade_prices = {50, 50, 50, 50, 50, 50};
  shown.unlocked = {true, true, true, true, false, false};
  // Slots count from 0 and hold item numbers, which index the price, unlock and level lists. Items
  // 4 and 5 start locked and outside the deck.
  shown.deck = {0, 1, 2, 3};
  return shown;
}

struct Case {
  std::string name;
  MenuShown shown;
  std::optional<MenuChoice> expected;
};

// The menu comes in by value, so each change works on its own copy and the base stays as it was
// for the next case.
MenuShown with(MenuShown shown, auto change) {
  change(shown);
  return shown;
}

std::vector<Case> cases() {
  const MenuShown base = fresh_menu();
  return {
      {"an empty wallet buys nothing", base, std::nullopt},
      {"49 gems buy nothing", with(base, [](MenuShown& s) { s.gems = 49; }), std::nullopt},
      {"50 gems upgrade the first deck item", with(base, [](MenuShown& s) { s.gems = 50; }),
       MenuChoice{Kind::ItemUpgrade, 0}},
      {"the cheapest upgrade of the deck comes first",
       with(base,
            [](MenuShown& s) {
              s.gems = 500;
              // Items 4 and 5 at 20 gems are cheaper still, but they stand outside the deck, so
              // item 1 at 60 wins.
              s.upgrade_prices = {72, 60, 86, 103, 20, 20};
            }),
       MenuChoice{Kind::ItemUpgrade, 1}},
      {"an item outside the deck is not upgraded",
       with(base,
            [](MenuShown& s) {
              s.gems = 60;
              s.upgrade_prices = {72, 72, 72, 72, 50, 50};
            }),
       std::nullopt},
      {"health where it is cheaper than every upgrade",
       with(base,
            [](MenuShown& s) {
              s.gems = 200;
              s.upgrade_prices = {179, 179, 179, 179, 50, 50};
            }),
       MenuChoice{Kind::BaseHealth}},
      {"on a base of 150 health weighs as 300: the upgrade at 179 comes first",
       with(base,
            [](MenuShown& s) {
              s.gems = 200;
              // Health weighs its price times base health over 75: 150 * 150 / 75 = 300, above the
              // upgrade's 179. At the 85 of the next case it is 170, just below.
              s.base_health = 150;
              s.upgrade_prices = {179, 179, 179, 179, 50, 50};
            }),
       MenuChoice{Kind::ItemUpgrade, 0}},
      {"on a base of 85 health weighs as 170, still below 179",
       with(base,
            [](MenuShown& s) {
              s.gems = 200;
              s.base_health = 85;
              s.upgrade_prices = {179, 179, 179, 179, 50, 50};
            }),
       MenuChoice{Kind::BaseHealth}},
      {"an upgrade at health's price comes first",
       with(base,
            [](MenuShown& s) {
              s.gems = 200;
              s.upgrade_prices = {150, 179, 179, 179, 50, 50};
            }),
       MenuChoice{Kind::ItemUpgrade, 0}},
      {"a key claims the first node", with(base, [](MenuShown& s) { s.keys = 1; }), MenuChoice{Kind::TreeNode}},
      {"keys go before gems",
       with(base,
            [](MenuShown& s) {
              s.keys = 1;
              s.gems = 500;
            }),
       MenuChoice{Kind::TreeNode}},
      {"a node out of reach leaves the cheapest skill",
       with(base,
            [](MenuShown& s) {
              s.keys = 3;
              s.node_price = 4;
            }),
       MenuChoice{Kind::Skill, 0}},
      {"a skill at its most is passed over",
       with(base,
            [](MenuShown& s) {
              s.keys = 3;
              // An empty price marks something that can no longer be bought. With the node and the
              // first skill gone, 3 keys just pay for the second skill.
              s.node_price = std::nullopt;
              s.skill_prices = {std::nullopt, 3, 4};
            }),
       MenuChoice{Kind::Skill, 1}},
      {"keys short of every price are kept",
       with(base,
            [](MenuShown& s) {
              s.keys = 1;
              s.node_price = 2;
            }),
       std::nullopt},
      {"an unlocked Lancer outside the deck empties the weakest slot",
       with(base,
            [](MenuShown& s) {
              s.gems = 500;
              // Item 1 is left out while slot 3 holds item 5. Making room is a choice of its own,
              // apart from picking the item, and it goes ahead of the upgrades that 500 gems would
              // pay for.
              s.deck = {0, 2, 3, 5};
              s.unlocked = {true, true, true, true, true, true};
            }),
       MenuChoice{Kind::EmptySlot, 3}},
      {"an empty slot takes the best item left out",
       with(base,
            [](MenuShown& s) {
              // Items 1, 4 and 5 are out of the deck, but only item 1 is unlocked.
              s.deck = {0, game::kNoItem, 2, 3};
            }),
       MenuChoice{Kind::PickItem, 1}},
      {"a second copy gives its slot up",
       with(base,
            [](MenuShown& s) {
              // Item 0 keeps slot 0 and the later copy in slot 1 goes, which makes room for item
              // 1.
              s.deck = {0, 0, 2, 3};
            }),
       MenuChoice{Kind::EmptySlot, 1}},
      {"a locked item is not picked",
       with(base,
            [](MenuShown& s) {
              s.deck = {0, game::kNoItem, 2, 3};
              s.unlocked = {true, false, true, true, false, false};
            }),
       std::nullopt},
      {"a plain Mortar does not take the Scatter's slot",
       with(base, [](MenuShown& s) { s.unlocked = {true, true, true, true, true, false}; }), std::nullopt},
      {"an upgraded Mortar does",
       with(base,
            [](MenuShown& s) {
              s.unlocked = {true, true, true, true, true, false};
              // Two upgrades at a tenth each lift item 4 to 1.2 times its level 1 worth, enough to
              // displace item 3 from slot 3; at the default level of the case above it was not.
              s.upgrade_levels = {1, 1, 1, 1, 3, 1};
            }),
       MenuChoice{Kind::EmptySlot, 3}},
  };
}

TEST(MenuSpending, ChoosesWhatAPlayerWouldBuyNext) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::optional<MenuChoice> got = game::next_menu_choice(c.shown);
    // This has to stop the test on a mismatch: the comparison below dereferences the expected
    // choice, which is only sure to exist when both sides agree.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.expected);
    }
  }
}

// Ten upgrades add the damage once over: 1.0 at level 1, 2.0 at level 11.
TEST(MenuSpending, AnUpgradeAddsATenthOfTheWorth) {
  EXPECT_FLOAT_EQ(game::item_worth(1, 11), 2 * game::item_worth(1, 1));
  // Item 7 lies past the six items of the menu, and such a number is worth nothing.
  EXPECT_FLOAT_EQ(game::item_worth(7, 1), 0);
}

}  // namespace
