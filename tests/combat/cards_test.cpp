// Upgrade cards: the kill meter and when offers come, the pause, the draw of three cards, what each
// card does to the base and to every weapon, and the close after a press.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat_world.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_states.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

using combat::bullet;
using combat::shootitem;

namespace combat_test {
namespace {

using engine::GameObject;

class CardsTest : public CombatWorld {
 protected:
  void SetUp() override {
    GameObject& hud = world.create("Hud");
    progress = &world.create("Progress", &hud).add_component<engine::Text>();
    cards->cardprog = progress;
    GameObject& panel_object = world.create("Cards", &hud);
    panel = &panel_object.add_component<engine::Animator>();
    panel->states = engine::read_animator_states(
        engine::Json::parse(R"([{"name": "pagescale", "length": 0.3}, {"name": "scaledown", "length": 0.3}])"));
    panel_object.set_active(false);
    cards->upgenab = panel;
    for (int i = 0; i < 5; ++i) {
      GameObject& card = world.create("Card" + std::to_string(i), &panel_object);
      card.add_component<engine::Button>();
      cards->cards.push_back(&card);
    }
    cards->shuffle();
  }
  // Kills until the game pauses for an offer; the kill count at which it did.
  int kills_to_offer() {
    for (int kill = 1; kill < 1000; ++kill) {
      cards->adddeath();
      if (world.time_scale() == 0) return kill;
    }
    return -1;
  }
  std::vector<GameObject*> shown() const {
    std::vector<GameObject*> out;
    for (const auto& card : cards->cards)
      if (card->active_self()) out.push_back(card.get());
    return out;
  }
  bool buttons_on() const {
    for (const auto& card : cards->cards)
      if (!card->get<engine::Button>()->interactable) return false;
    return true;
  }
  engine::Text* progress = nullptr;
  engine::Animator* panel = nullptr;
};

TEST_F(CardsTest, OffersComeAtTheTenthThenFifteenTwentyTwoAndThirtyThreeKillsLater) {
  int total = 0;
  std::vector<int> offers;
  for (int i = 0; i < 4; ++i) {
    total += kills_to_offer();
    offers.push_back(total);
    EXPECT_EQ(progress->text, "0%") << "a full meter is never left on display";
    EXPECT_TRUE(panel->object().active_self());
    EXPECT_EQ(panel->current_state(), "pagescale");
    cards->dmgup();
  }
  EXPECT_EQ(offers, (std::vector<int>{10, 25, 47, 80}));
  EXPECT_EQ(cards->deathreq, 49);
}

TEST_F(CardsTest, TheMeterShowsAWholePercentage) {
  cards->deathreq = 4;
  const char* shown_after[] = {"25%", "50%", "75%", "0%"};
  for (const char* text : shown_after) {
    cards->adddeath();
    EXPECT_EQ(progress->text, text);
  }
  cards->deathreq = 3;
  cards->adddeath();
  EXPECT_EQ(progress->text, "33%");
}

TEST_F(CardsTest, AnOfferShowsThreeCardsAndAPressResumesAndClosesAfterAQuarterSecond) {
  EXPECT_EQ(shown().size(), 3u);
  kills_to_offer();
  EXPECT_EQ(shown().size(), 3u);
  EXPECT_TRUE(buttons_on());
  cards->ADDCOIN();
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
  EXPECT_EQ(host->coins, 10);
  EXPECT_FALSE(cards->cards[0]->get<engine::Button>()->click()) << "a second press does nothing";
  run(0.2f);
  EXPECT_NE(panel->current_state(), "scaledown");
  run(0.1f);
  EXPECT_EQ(panel->current_state(), "scaledown");
  EXPECT_TRUE(buttons_on());
  // A press resumes at normal speed even from the fast speed.
  world.set_time_scale(1.5f);
  kills_to_offer();
  cards->healthup();
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
  EXPECT_EQ(host->heals, std::vector<float>{10});
}

// From one starting order, every order of four cards is as likely as any other: a shuffle that favours
// some orders, or one that never leaves a card in its place, shows up in the counts.
TEST_F(CardsTest, EveryOrderOfFourCardsIsAboutEquallyLikely) {
  cards->cards.resize(4);
  const std::vector<engine::ObjectRef> start = cards->cards;
  std::map<std::string, int> orders;
  const int rounds = 24000;
  for (int round = 0; round < rounds; ++round) {
    cards->cards = start;
    cards->shuffle();
    std::string order;
    for (const auto& card : cards->cards) order += card->name.back();
    ++orders[order];
  }
  ASSERT_EQ(orders.size(), 24u);
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 120) << order;
}

TEST_F(CardsTest, WithExactlyThreeCardsEveryOfferShowsTheSameThree) {
  cards->cards.resize(3);
  std::set<GameObject*> first;
  for (int offer = 0; offer < 4; ++offer) {
    kills_to_offer();
    std::vector<GameObject*> now = shown();
    std::set<GameObject*> set(now.begin(), now.end());
    if (offer == 0) first = set;
    EXPECT_EQ(set, first);
    cards->critchance();
  }
}

TEST_F(CardsTest, WeaponCardsReachEveryWeaponOnTheBoardAndOnOfferButNoneElsewhere) {
  shootitem& placed = weapon("blaster");
  GameObject& offers = world.create("Offers", board);
  shootitem& offered = weapon("lancer");
  offered.object().set_parent(&offers);
  shootitem& elsewhere = weapon("arc");
  elsewhere.object().set_parent(nullptr);
  auto damage = [](shootitem& gun) { return gun.bullet[0]->get<bullet>()->damage; };
  cards->dmgup();
  cards->dmgup();
  EXPECT_FLOAT_EQ(damage(placed), 2 * 1.1f * 1.1f);
  EXPECT_FLOAT_EQ(damage(offered), 3 * 1.1f * 1.1f);
  EXPECT_FLOAT_EQ(damage(elsewhere), 2);
  cards->speedup();
  EXPECT_FLOAT_EQ(placed.imagespeed, 1.5f * 1.05f);
  EXPECT_FLOAT_EQ(elsewhere.imagespeed, 1.0f);
  cards->multichance();
  cards->multichance();
  EXPECT_FLOAT_EQ(offered.multichance, 0.1f * 1.15f * 1.15f);
  cards->critchance();
  EXPECT_FLOAT_EQ(placed.critchance, 0.1f * 1.15f);
  EXPECT_FLOAT_EQ(elsewhere.critchance, 0.1f);
  // A weapon that comes later gets none of the earlier cards.
  shootitem& later = weapon("blaster");
  EXPECT_FLOAT_EQ(damage(later), 2);
}

}  // namespace
}  // namespace combat_test
