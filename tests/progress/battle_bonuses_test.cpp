// The bonuses a battle reads from the progress: each claimed tree node's reward, the skills at their
// rates and caps, the deck upgrades added to the weapon damage, and the texts the menu shows of them.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "progress/battle_bonuses.h"
#include "progress/skill_effects.h"
#include "progress/tree_rewards.h"

namespace {

using progress::BattleBonuses;
using progress::Skill;

TEST(BattleBonuses, AFreshStoreGivesNothing) {
  // read_battle_bonuses() takes no store: it reads the one that engine::prefs() gives, which this
  // object replaces while it lives.
  engine::ScopedPreferenceStore fresh;
  const BattleBonuses bonuses = progress::read_battle_bonuses();
  EXPECT_EQ(bonuses.damage_taken, 1.0f);
  EXPECT_EQ(bonuses.fire_rate, 1.0f);
  EXPECT_EQ(bonuses.starting_coins, 0);
  EXPECT_EQ(bonuses.free_rerolls, 0);
  EXPECT_EQ(bonuses.gem_percent, 0);
  EXPECT_EQ(bonuses.damage_bonus(1), 0.0f);
  // The deck slots have defaults of their own, so an empty store still gives four items.
  EXPECT_EQ(bonuses.deck, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(bonuses.golden_core);
}

TEST(BattleBonuses, EachClaimedNodeAddsItsReward) {
  // The totals add up in claim order: seven nodes give 2 + 2 + 3 = 7 coins, and eight give 5 + 5 +
  // 10 = 20 % damage. A count of 9 gives the same as 8, and -1 the same as 0.
  struct Case {
    int claimed;
    int coins;
    int damage_percent;
    int rerolls;
    int gem_percent;
  } cases[] = {{0, 0, 0, 0, 0},   {1, 2, 0, 0, 0},   {2, 2, 5, 0, 0},   {3, 2, 5, 1, 0},
               {4, 4, 5, 1, 0},   {5, 4, 10, 1, 0},  {6, 4, 10, 1, 10}, {7, 7, 10, 1, 10},
               {8, 7, 20, 1, 10}, {9, 7, 20, 1, 10}, {-1, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.claimed << " nodes claimed");
    // A new store for each row, so that no count carries over from the row before.
    engine::ScopedPreferenceStore fresh;
    engine::prefs().set_int("skilltree", c.claimed);
    const BattleBonuses bonuses = progress::read_battle_bonuses();
    EXPECT_EQ(bonuses.starting_coins, c.coins);
    EXPECT_EQ(bonuses.weapon_damage_percent, c.damage_percent);
    EXPECT_EQ(bonuses.free_rerolls, c.rerolls);
    EXPECT_EQ(bonuses.gem_percent, c.gem_percent);
  }
}

TEST(BattleBonuses, WeaponDamageAddsToTheDeckUpgrade) {
  engine::ScopedPreferenceStore fresh;
  engine::prefs().set_int("skilltree", 2);  // +5 %
  engine::prefs().set_int("upg13", 3);      // +20 % for the arc
  const BattleBonuses bonuses = progress::read_battle_bonuses();
  // The two percentages are added, 0.05 + 0.20 = 0.25; multiplying 1.05 by 1.20 would give 0.26
  // instead.
  EXPECT_FLOAT_EQ(bonuses.damage_bonus(3), 0.25f);
  EXPECT_FLOAT_EQ(bonuses.damage_bonus(1), 0.05f);
  EXPECT_FLOAT_EQ(bonuses.damage_bonus(0), 0.05f) << "an item without upgrades still has the tree's";
}

TEST(BattleBonuses, TheSkillsAtTheirRates) {
  // All three skills get the same level. A level is worth 3 % for damage taken and fire rate and 5
  // % for gems, so level 3 gives 0.91, 1.09 and 15. The first two stop growing at level 15, the
  // gems at level 20, and a negative level counts as 0.
  struct Case {
    int level;
    float damage_taken;
    float fire_rate;
    int gem_percent;
  } cases[] = {{0, 1.0f, 1.0f, 0},      {1, 0.97f, 1.03f, 5},    {3, 0.91f, 1.09f, 15}, {15, 0.55f, 1.45f, 75},
               {20, 0.55f, 1.45f, 100}, {99, 0.55f, 1.45f, 100}, {-4, 1.0f, 1.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    engine::ScopedPreferenceStore fresh;
    for (const char* key : {"skill1", "skill2", "skill3"}) engine::prefs().set_int(key, c.level);
    const BattleBonuses bonuses = progress::read_battle_bonuses();
    // Rates such as 0.97 have no exact float form, hence the comparison with a small tolerance.
    EXPECT_FLOAT_EQ(bonuses.damage_taken, c.damage_taken);
    EXPECT_FLOAT_EQ(bonuses.fire_rate, c.fire_rate);
    EXPECT_EQ(bonuses.gem_percent, c.gem_percent);
  }
}

TEST(BattleBonuses, EmptyDeckSlotsAreLeftOut) {
  engine::ScopedPreferenceStore fresh;
  // Slot 2 would give item 1 by default. With -1 it drops out and the deck gets shorter, while
  // slots 1 and 3 keep their defaults 0 and 2.
  engine::prefs().set_int("deck2", -1);
  engine::prefs().set_int("deck4", 5);
  EXPECT_EQ(progress::read_battle_bonuses().deck, (std::vector<int>{0, 2, 5}));
}

TEST(SkillEffects, TellTheEffectNowAndAtTheNextLevel) {
  // The second number is the effect one level up; at the cap there is none and the text ends in
  // "the most". A level past the cap shows the cap, so Fortune at 25 reads 100 % and not 125 %,
  // and -3 reads like level 0.
  struct Case {
    Skill skill;
    int level;
    const char* text;
  } cases[] = {
      {Skill::Armor, 3, "Base takes 9 % less damage, next 12 %"},
      {Skill::Armor, 0, "Base takes 0 % less damage, next 3 %"},
      {Skill::Armor, 14, "Base takes 42 % less damage, next 45 %"},
      {Skill::Armor, 15, "Base takes 45 % less damage, the most"},
      {Skill::Reload, 5, "Weapons fire 15 % faster, next 18 %"},
      {Skill::Fortune, 2, "Battles give 10 % more gems, next 15 %"},
      {Skill::Fortune, 25, "Battles give 100 % more gems, the most"},
      {Skill::Fortune, -3, "Battles give 0 % more gems, next 5 %"},
  };
  for (const Case& c : cases) EXPECT_EQ(progress::skill_effect_text(c.skill, c.level), c.text) << c.level;
}

TEST(TreeRewards, EightNodesInClaimOrder) {
  std::vector<std::string> texts;
  for (const progress::TreeReward& reward : progress::tree_rewards())
    texts.push_back(progress::tree_reward_text(reward));
  // The claimed count takes rewards from the front of this list: three claimed nodes mean 2 coins,
  // 5 % damage and one reroll, which is what the table in EachClaimedNodeAddsItsReward expects.
  EXPECT_EQ(texts, (std::vector<std::string>{"+2 coins", "+5 % damage", "Free reroll", "+2 coins", "+5 % damage",
                                             "+10 % gems", "+3 coins", "+10 % damage"}));
}

}  // namespace
