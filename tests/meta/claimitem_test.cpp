// Level rewards: a pop-up on the first menu visit at each reward's level, and the reward items they
// unlock.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/text.h"
#include "meta/claimitem.h"
#include "support/numbered.h"

using meta::claimitem;

namespace {

using engine::GameObject;

// Progress is written to the store, a small tree of cards, pop-ups and a crown is built around one
// claimitem, and a single world step lets it act; the tests then read the result from the tree and
// the store. That order holds in every test. The constant marks a key to leave unstored, and lies
// far from the damaged count of -3 that one row really stores.
constexpr int kAbsent = -1000;

// The level, claim and claimon go in before the step, and the members ending in _after are what
// the store must hold following it. At level 5 with claim 5 and claimon 2, pop-up 2 shows, claim
// becomes 7, claimon 3, and cards 1 to 3 lose their lock.
struct RewardCase {
  const char* name;
  int level, claim, claimon, popups;
  int shown_popup;  // -1 for none
  int claim_after, claimon_after;
  int covers_hidden;  // the cards 1 to this number
};

// Not a test fixture itself, so that the two suites below can share it while each brings its own
// parameter type.
class RewardWorld {
 protected:
  claimitem& build(int popups) {
    GameObject& root = world.create("Rewards");
    // The component is added first and its lists are filled afterwards, so it can only work with
    // them from the world's first step on.
    claimitem& c = root.add_component<claimitem>();
    GameObject& list = world.create("Items", &root);
    for (int k = 0; k < 6; ++k) {
      GameObject& card = world.create(test_support::numbered("Card", k), &list);
      // The order of creation matters: the tests reach the lock as child 1 of its card.
      world.create("Picture", &card);
      world.create("Lock", &card);
    }
    c.items = &list;
    for (int k = 0; k < popups; ++k) {
      GameObject& popup = world.create(test_support::numbered("Popup", k), &root);
      // Hidden from the start, so a pop-up found active after the step was shown by the component.
      popup.set_active(false);
      c.claims.emplace_back(&popup);
      c.amounts.emplace_back(&world.create("Amount", &popup).add_component<engine::Text>());
    }
    GameObject& crown = world.create("Crown", &root);
    crown.set_active(false);
    c.crown = &crown;
    return c;
  }
  static void store(const char* key, int value) { engine::prefs().set_int(key, value); }
  // A missing key reads as -1, which no expected count uses, so it cannot pass for a stored 0.
  static int stored(const char* key) { return engine::prefs().get_int(key, -1); }

  engine::ScopedPreferenceStore prefs;
  engine::World world{1};
};

class LevelRewards : public RewardWorld, public ::testing::TestWithParam<RewardCase> {};

TEST_P(LevelRewards, ShowTheNextPopUpAtItsLevelAndUncoverWhatWasHandedOut) {
  const RewardCase& c = GetParam();
  if (c.level != kAbsent) store("flevel", c.level);
  if (c.claim != kAbsent) store("claim", c.claim);
  if (c.claimon != kAbsent) store("claimon", c.claimon);
  claimitem& rewards = build(c.popups);
  world.step();
  for (int k = 0; k < c.popups; ++k) EXPECT_EQ(rewards.claims[k]->active_self(), k == c.shown_popup) << k;
  // The defaults 1 and 0 let the fresh store's row pass whether the component writes those values
  // or leaves the keys out.
  EXPECT_EQ(engine::prefs().get_int("claim", 1), c.claim_after);
  EXPECT_EQ(engine::prefs().get_int("claimon", 0), c.claimon_after);
  for (int k = 0; k < 6; ++k) {
    // Card 0 keeps its lock whatever was handed out. With 3 handed out, cards 1 to 3 are uncovered
    // while 4 and 5 stay locked; a damaged count of 40 uncovers no more than the five there are.
    EXPECT_EQ(rewards.items->child(k)->child(1)->active_self(), k == 0 || k > c.covers_hidden) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LevelRewards,
                         ::testing::Values(RewardCase{"fresh_store", kAbsent, kAbsent, kAbsent, 5, -1, 1, 0, 0},
                                           RewardCase{"first_reward_at_level_1", 1, 1, 0, 5, 0, 3, 1, 1},
                                           RewardCase{"second_visit_at_level_1", 1, 3, 1, 5, -1, 3, 1, 1},
                                           RewardCase{"third_reward_at_level_5", 5, 5, 2, 3, 2, 7, 3, 3},
                                           RewardCase{"no_pop_up_left", 5, 5, 2, 2, -1, 5, 2, 2},
                                           RewardCase{"level_passed_the_claim", 4, 3, 1, 5, -1, 3, 1, 1},
                                           RewardCase{"damaged_count_below_zero", 1, 1, -3, 5, -1, 1, -3, 0},
                                           RewardCase{"damaged_count_past_the_list", 9, 9, 40, 5, -1, 9, 40, 5}),
                         [](const auto& test) { return std::string(test.param.name); });

// Each row starts from 50 gems and 4 keys, so the pouch ends at 50 + 60 = 110 and the ring at 4 +
// 3 = 7, while the other rewards leave both alone. The crown is also expected with the war banner,
// as it was handed out one reward earlier.
struct CreditCase {
  const char* name;
  int level, handed_out;
  int gem, key;  // from 50 gems and 4 keys
  const char* says;
  bool crown;
};

class RewardCredits : public RewardWorld, public ::testing::TestWithParam<CreditCase> {};

TEST_P(RewardCredits, HandOutWhatThePopUpSays) {
  const CreditCase& c = GetParam();
  store("flevel", c.level);
  // A pop-up is due when the claim equals the level. The count already handed out doubles as the
  // index of the next one.
  store("claim", c.level);
  store("claimon", c.handed_out);
  store("gem", 50);
  store("key", 4);
  claimitem& rewards = build(5);
  world.step();
  EXPECT_TRUE(rewards.claims[c.handed_out]->active_self());
  EXPECT_EQ(rewards.amounts[c.handed_out]->text, c.says);
  EXPECT_EQ(stored("gem"), c.gem);
  EXPECT_EQ(stored("key"), c.key);
  EXPECT_EQ(stored("claimon"), c.handed_out + 1);
  EXPECT_EQ(rewards.crown->active_self(), c.crown);
}

TEST_P(RewardCredits, AreHandedOutOnce) {
  const CreditCase& c = GetParam();
  store("flevel", c.level);
  // The state the first visit leaves behind, with the claim two levels on and the count one
  // higher, while the level is unchanged. A second visit must neither show the pop-up nor pay
  // again.
  store("claim", c.level + 2);
  store("claimon", c.handed_out + 1);
  store("gem", 50);
  store("key", 4);
  claimitem& rewards = build(5);
  world.step();
  EXPECT_FALSE(rewards.claims[c.handed_out]->active_self());
  EXPECT_EQ(stored("gem"), 50);
  EXPECT_EQ(stored("key"), 4);
  EXPECT_EQ(rewards.crown->active_self(), c.crown) << "the crown stays once handed out";
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardCredits,
    ::testing::Values(CreditCase{"gem_pouch", 1, 0, 110, 4, "+60 gems", false},
                      CreditCase{"key_ring", 3, 1, 50, 7, "+3 keys", false},
                      CreditCase{"golden_hex", 5, 2, 50, 4, "A gold look for your core piece", false},
                      CreditCase{"royal_crown", 7, 3, 50, 4, "A crown frame for your picture", true},
                      CreditCase{"war_banner", 9, 4, 50, 4, "+3 starting coins every battle", true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
