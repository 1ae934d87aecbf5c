// What the menu's progress gives a battle, read at its set-up: Armor on the base's hits, Reload on the
// weapons' rate, Fortune and the tree on the gems, the tree and the war banner on the starting coins, the
// tree's free reroll.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/chest.h"
#include "battle_world.h"
#include "combat/shootitem.h"
#include "engine/draw/shape.h"
#include "engine/ui/text.h"

namespace battle_test {
namespace {

// The stored progress a battle starts from.
using Progress = std::vector<std::pair<const char*, int>>;

class BonusWorld : public BattleWorld {
 protected:
  // Progress must be stored before begin, whose frame reads it; a value stored later would miss
  // the set-up. Every test starts at level 1.
  void begin_with(const Progress& progress) {
    for (auto [key, value] : progress) store(key, value);
    begin(1);
  }
};

// The hits are the health the base is expected to lose at this armor level, already reduced.
struct HitCase {
  int armor;
  float walker_hit;
  float projectile_hit;
};

class ArmorHits : public BonusWorld, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ArmorHits, TakeThreePercentOffALevelAtMostFortyFive) {
  const HitCase& c = GetParam();
  begin_with({{"skill1", c.armor}});
  // The two hits add up, so the second check takes both from 75. At armor 3 that is 75 - 0.91 -
  // 0.3185 = 73.7715.
  battle->basehit();
  EXPECT_FLOAT_EQ(battle->basehp, 75 - c.walker_hit);
  battle->basehit1();
  EXPECT_FLOAT_EQ(battle->basehp, 75 - c.walker_hit - c.projectile_hit);
}

// Armor 3 takes off 9%, leaving 0.91 of a hit. Level 15 reaches the limit of 45%, and level 40,
// which would come to 120%, still leaves 0.55, so a hit can never heal the base.
INSTANTIATE_TEST_SUITE_P(Levels, ArmorHits,
                         ::testing::Values(HitCase{0, 1.0f, 0.35f}, HitCase{3, 0.91f, 0.35f * 0.91f},
                                           HitCase{15, 0.55f, 0.35f * 0.55f}, HitCase{40, 0.55f, 0.35f * 0.55f}));

struct CoinCase {
  const char* what;
  Progress progress;
  int coins;  // the level's own are 20
};

class StartingCoins : public BonusWorld, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(StartingCoins, AddUpFromTheTreeAndTheBanner) {
  begin_with(GetParam().progress);
  EXPECT_EQ(waves->coinstart, GetParam().coins);
  // The label is checked as well as the counter, since the bonus must show from the first frame.
  EXPECT_EQ(coin_label->text, std::to_string(GetParam().coins));
}

// Reading down the rows, node 1 adds 2, node 4 another 2 and node 7 another 3, while the banner
// adds 3 once "claimon" reaches 5. All together give 20 + 2 + 2 + 3 + 3 = 30.
INSTANTIATE_TEST_SUITE_P(Progress, StartingCoins,
                         ::testing::Values(CoinCase{"nothing_claimed", {}, 20},
                                           CoinCase{"node_1", {{"skilltree", 1}}, 22},
                                           CoinCase{"nodes_1_to_3", {{"skilltree", 3}}, 22},
                                           CoinCase{"nodes_1_to_4", {{"skilltree", 4}}, 24},
                                           CoinCase{"nodes_1_to_7", {{"skilltree", 7}}, 27},
                                           CoinCase{"every_node", {{"skilltree", 8}}, 27},
                                           CoinCase{"four_rewards_no_banner", {{"claimon", 4}}, 20},
                                           CoinCase{"banner", {{"claimon", 5}}, 23},
                                           CoinCase{"banner_and_every_node", {{"claimon", 5}, {"skilltree", 8}}, 30}),
                         [](const auto& test) { return std::string(test.param.what); });

struct GemCase {
  const char* what;
  Progress progress;
  int earned;
  int gems;
};

class GemReward : public BonusWorld, public ::testing::WithParamInterface<GemCase> {};

TEST_P(GemReward, GrowsByFortuneAndTheTreeRoundedDown) {
  const GemCase& c = GetParam();
  begin_with(c.progress);
  // The earned count is set after the set-up and just before the end of the battle, so the reward
  // comes from this number alone.
  hud->coincount = c.earned;
  hud->winon();
  EXPECT_EQ(stored("tmpgem"), c.gems);
  EXPECT_EQ(gems_won->text, std::to_string(c.gems));
}

TEST_P(GemReward, OfADefeatToo) {
  const GemCase& c = GetParam();
  begin_with(c.progress);
  hud->coincount = c.earned;
  hud->loseon();
  EXPECT_EQ(stored("tmpgem"), c.gems);
}

// Fortune adds 5% a level: 75 * 1.10 = 82.5, rounded down to 82. It stops at doubling, so 33 gives
// 66 at level 30. The sixth node adds 10 points to the same percentage: 10 * 2.1 = 21, where
// multiplying the two bonuses would give 22.
INSTANTIATE_TEST_SUITE_P(
    Progress, GemReward,
    ::testing::Values(GemCase{"nothing", {}, 70, 70}, GemCase{"fortune_2", {{"skill3", 2}}, 75, 82},
                      GemCase{"fortune_2_and_five_nodes", {{"skill3", 2}, {"skilltree", 5}}, 70, 77},
                      GemCase{"fortune_2_and_the_sixth_node", {{"skill3", 2}, {"skilltree", 6}}, 70, 84},
                      GemCase{"fortune_at_its_most", {{"skill3", 30}}, 33, 66},
                      GemCase{"fortune_at_its_most_and_the_tree", {{"skill3", 30}, {"skilltree", 8}}, 10, 21},
                      GemCase{"nothing_earned", {{"skill3", 5}}, 0, 0}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(BonusWorld, ReloadRaisesEveryWeaponsRateByThreePercentALevel) {
  begin_with({{"skill2", 5}});
  combat::shootitem& weapon = *place_weapon_piece(1).in_children<combat::shootitem>();
  // The piece is placed after the set-up, so the step below is what applies the bonus: 1.5 * 1.15
  // = 1.725.
  weapon.imagespeed = 1.5f;
  world.step();
  EXPECT_FLOAT_EQ(weapon.imagespeed, 1.725f);
}

TEST_F(BonusWorld, ReloadStopsAtFortyFivePercent) {
  begin_with({{"skill2", 16}});
  combat::shootitem& weapon = *place_weapon_piece(1).in_children<combat::shootitem>();
  world.step();
  // Sixteen levels would make 48%, so the limit is what holds here. The figure also relies on a
  // new weapon's rate being 1.
  EXPECT_FLOAT_EQ(weapon.imagespeed, 1.45f);
}

class GoldenHex : public BonusWorld {
 protected:
  void SetUp() override {
    // SetUp runs before the test body and so before begin. All candidates get a shape, as any of
    // them may be the one the battle picks.
    for (engine::GameObject* core : propels) core->child(0)->add_component<engine::Shape>().fill = kPlain;
  }
  // Meaningful only after begin, since it goes through battle->propelmain, the core piece in play.
  engine::Color body_fill() const { return battle->propelmain->object().child(0)->get<engine::Shape>()->fill; }
  static constexpr engine::Color kPlain{0.2f, 0.4f, 0.6f, 1};
};

TEST_F(GoldenHex, GildsTheCorePieceOnceHandedOut) {
  begin_with({{"claimon", 3}});
  EXPECT_NE(body_fill(), kPlain);
  EXPECT_GT(body_fill().r, 0.9f) << "gold";
}

TEST_F(GoldenHex, LeavesTheCorePieceAsItIsBefore) {
  // One step below the threshold: the gold comes at a "claimon" of 3.
  begin_with({{"claimon", 2}});
  EXPECT_EQ(body_fill(), kPlain);
}

class FreeReroll : public BonusWorld {
 protected:
  void SetUp() override {
    // The chest component goes on the fixture's chest before begin and is given the button whose
    // label it must change.
    auto& lid = chest->add_component<battle::chest>();
    lid.reroll = reroll_button;
    label = &child(*reroll_button, "Label").add_component<engine::Text>();
    // The paid text has to be there before the set-up, because the tests expect exactly this text
    // back once the free reroll is spent.
    label->text = "Reroll 5";
    battle->lockg = chest;
  }
  static engine::GameObject& child(engine::GameObject& parent, const char* name) {
    engine::GameObject& made = parent.world().create(name);
    made.set_parent(&parent, false);
    return made;
  }
  engine::Text* label = nullptr;
};

// The first reroll leaves the coins at 22 and puts the price back on the label; the second costs 5
// and leaves 17. The free one is thus given once, not for every reroll.
TEST_F(FreeReroll, TheThirdNodeGivesOneABattle) {
  begin_with({{"skilltree", 3}});
  EXPECT_EQ(label->text, "Reroll free");
  battle->reroll();
  EXPECT_EQ(waves->coinstart, 22) << "the level's 20 and the first node's 2";
  EXPECT_EQ(live_offers().size(), 3u) << "the free reroll lays out new offers";
  EXPECT_EQ(label->text, "Reroll 5");
  battle->reroll();
  EXPECT_EQ(waves->coinstart, 17);
}

TEST_F(FreeReroll, NoneBeforeTheThirdNode) {
  begin_with({{"skilltree", 2}});
  EXPECT_EQ(label->text, "Reroll 5");
  battle->reroll();
  // The first node's 2 coins still count: 20 + 2 - 5 = 17.
  EXPECT_EQ(waves->coinstart, 17);
}

TEST_F(FreeReroll, IsFreeWithoutTheCoinsForAPaidOne) {
  begin_with({{"skilltree", 3}});
  // Set after begin, so the set-up's bonus cannot raise it. Two coins are less than the price of
  // 5, so new offers can come only from the free reroll.
  waves->coinstart = 2;
  battle->reroll();
  EXPECT_EQ(waves->coinstart, 2);
  EXPECT_EQ(live_offers().size(), 3u);
}

}  // namespace
}  // namespace battle_test
