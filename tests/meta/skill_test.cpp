// The skill screens: the three skills' prices and pips, purchases that can and cannot be paid, and the
// chain of tree nodes claimed from the end of the list.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu_world.h"

namespace {

using engine::GameObject;
using meta_test::MenuWorld;

// Fixture for the skill screens, with a new scene and a scoped store for each test. A test seeds
// keys with store(), calls build() and start(), then compares labels, pips and stored values.
class Skills : public ::testing::Test, public MenuWorld {
 protected:
  // Runs after the members are constructed, so the level lands in the scoped store of this test.
  void SetUp() override { store("level", 1); }
  int pips(int skill) const { return shown_children(skills->level[skill].get()); }

  // The node's look: (lock shown, mark shown, highlight shown, button enabled).
  struct Look {
    bool lock, mark, highlight, button;
    bool operator==(const Look&) const = default;
  };
  // The numbers are the child positions that add_skill_tree creates: 4 is the lock, 3 the mark, 1
  // the highlight. They must change together with that method.
  Look look(int index) const {
    const GameObject* node = tree->skills[index].get();
    return {node->child(4)->active_self(), node->child(3)->active_self(), node->child(1)->active_self(),
            node->in_children<engine::Button>(true)->interactable};
  }
  std::string playing(int index) const { return tree->skills[index]->get<engine::Animator>()->current_state(); }

  // Declared in the derived class, so it is constructed after the MenuWorld base and destroyed
  // before it.
  engine::ScopedPreferenceStore prefs;
};

TEST_F(Skills, AFreshStoreAsksTwoThreeAndFourKeysAndShowsNoPips) {
  build();
  start();
  // Skill k starts at a price of k + 2 keys, which gives 2, 3 and 4.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(text(skills->money[k]), std::to_string(k + 2));
    EXPECT_EQ(pips(k), 0);
  }
  EXPECT_EQ(stored("skillprice3"), 4);
  EXPECT_EQ(stored("skill2"), 0);
}

// The first two skills gain 3 % per level: level 3 reads 9 with 12 next, and level 15 reads 45
// with no next step. The third gains 5 % per level, and its first purchase takes 4 of the 10 keys.
TEST_F(Skills, EachSkillTellsItsEffectNowAndAtTheNextLevel) {
  store("skill1", 3);
  store("skill2", 15);
  store("key", 10);
  build();
  start();
  EXPECT_EQ(text(skills->about[0]), "Base takes 9 % less damage, next 12 %");
  EXPECT_EQ(text(skills->about[1]), "Weapons fire 45 % faster, the most");
  EXPECT_EQ(text(skills->about[2]), "Battles give 0 % more gems, next 5 %");
  skills->upgrade3();
  EXPECT_EQ(text(skills->about[2]), "Battles give 5 % more gems, next 10 %") << "a purchase shows the new level";
}

TEST_F(Skills, EachTreeNodeTellsItsRewardInClaimOrder) {
  build({.skill_nodes = 8});
  start();
  // The first node to claim is the last of the list.
  EXPECT_EQ(text(tree->rewards[7]), "+2 coins");
  // Claim order runs backwards through the list: with eight nodes, the reward claimed n-th stands
  // at index 8 - n, so the second is at 6 and the eighth at 0.
  EXPECT_EQ(text(tree->rewards[6]), "+5 % damage");
  EXPECT_EQ(text(tree->rewards[5]), "Free reroll");
  EXPECT_EQ(text(tree->rewards[2]), "+10 % gems");
  EXPECT_EQ(text(tree->rewards[0]), "+10 % damage");
}

// Of 3 keys the first purchase takes 2 and raises the price to 3. The second finds 1 key left and
// must change neither the keys nor the level.
TEST_F(Skills, APurchasePaysTheKeysAndShowsAPip) {
  store("key", 3);
  build();
  start();
  skills->upgrade1();
  EXPECT_EQ(stored("key"), 1);
  EXPECT_EQ(stored("skill1"), 1);
  EXPECT_EQ(stored("skillprice1"), 3);
  EXPECT_EQ(text(skills->money[0]), "3");
  EXPECT_EQ(pips(0), 1);
  EXPECT_EQ(text(main->keytext), "1");
  skills->upgrade1();
  EXPECT_EQ(stored("key"), 1) << "one key does not pay three";
  EXPECT_EQ(stored("skill1"), 1);
}

TEST_F(Skills, LevelsGoOnPastFivePipsAndEachCostsOneKeyMore) {
  store("key", 100);
  build();
  start();
  int paid = 0;
  for (int n = 1; n <= 7; ++n) {
    // The n-th purchase costs 3 + n keys, so seven cost 4 + 5 + ... + 10 = 49. That leaves 51 keys
    // and a next price of 11.
    paid += 3 + n;
    skills->upgrade3();
  }
  EXPECT_EQ(stored("key"), 100 - paid);
  EXPECT_EQ(stored("skill3"), 7);
  EXPECT_EQ(stored("skillprice3"), 11);
  EXPECT_EQ(pips(2), 5);
  EXPECT_EQ(pips(0), 0);
  EXPECT_EQ(pips(1), 0);
}

TEST_F(Skills, AStoredLevelOfSevenShowsFivePips) {
  store("skill2", 7);
  // The price is stored apart from the level, so both are seeded: a first price of 3 plus seven
  // levels makes 10.
  store("skillprice2", 10);
  build();
  start();
  EXPECT_EQ(pips(1), 5);
  EXPECT_EQ(text(skills->money[1]), "10");
}

TEST_F(Skills, AFreshTreeUncoversOnlyTheLastNode) {
  build();
  start();
  EXPECT_EQ(look(2), (Look{false, false, false, true}));
  EXPECT_EQ(look(1), (Look{true, false, false, false}));
  EXPECT_EQ(look(0), (Look{true, false, false, false}));
  EXPECT_EQ(playing(2), "");
}

// Keys held before the claim, keys left after it, and the stored count of claimed nodes.
struct ClaimCase {
  int keys;
  int keys_after;
  int claimed_after;
};

// Skills already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Claiming : public Skills, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(Claiming, TheNextNodeForItsPrice) {
  const ClaimCase c = GetParam();
  store("key", c.keys);
  build();
  start();
  // The argument is the price in keys. The cases hold 4, one too few; 5, the exact price; and 9,
  // which leaves 4.
  tree->claim(5);
  EXPECT_EQ(stored("key"), c.keys_after);
  EXPECT_EQ(stored("skilltree", 0), c.claimed_after);
  // A refused claim must leave the tree looking as it did at the start, with node 2 still the one
  // to claim.
  if (c.claimed_after == 0) {
    EXPECT_EQ(look(2), (Look{false, false, false, true}));
    EXPECT_EQ(look(1), (Look{true, false, false, false}));
    return;
  }
  EXPECT_EQ(look(2), (Look{false, true, true, false}));
  EXPECT_EQ(look(1), (Look{false, false, false, true}));
  EXPECT_EQ(look(0), (Look{true, false, false, false}));
  EXPECT_EQ(playing(2), "scale");
  EXPECT_EQ(text(main->keytext), std::to_string(c.keys_after));
}

INSTANTIATE_TEST_SUITE_P(Keys, Claiming, ::testing::Values(ClaimCase{4, 4, 0}, ClaimCase{5, 0, 1}, ClaimCase{9, 4, 1}));

// With a count equal to the number of nodes there is no next node, so no button may be enabled.
TEST_F(Skills, EveryNodeClaimedMarksThemAllAndEnablesNoButton) {
  store("skilltree", 3);
  build();
  start();
  for (int n = 0; n < 3; ++n) EXPECT_EQ(look(n), (Look{false, true, true, false})) << n;
  EXPECT_EQ(playing(0), "scale");
}

// A count of -4 must look like nothing claimed. Paying a negative price by plain subtraction would
// add keys, 3 - (-2) = 5, so the check is that the store still holds 3.
TEST_F(Skills, ADamagedCountOrPriceChangesNothingItShouldNot) {
  store("skilltree", -4);
  store("skillprice1", -2);
  store("key", 3);
  build();
  start();
  EXPECT_EQ(look(2), (Look{false, false, false, true}));
  skills->upgrade1();
  tree->claim(-6);
  EXPECT_EQ(stored("key"), 3);
  // A count far above the three nodes must look like all of them claimed. updateskill() shows the
  // new count without another frame.
  store("skilltree", 40);
  tree->updateskill();
  for (int n = 0; n < 3; ++n) EXPECT_EQ(look(n), (Look{false, true, true, false})) << n;
}

}  // namespace
