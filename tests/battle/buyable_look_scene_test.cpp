// The battle scene shows what can be bought as a new player reads it: an offer or a reroll the coins do
// not cover is greyed, the tutorial's locked offers look locked, and a coin icon that a card choice holds
// in the air stays behind the cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/screencanv.h"
#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/offer_look.h"
#include "combat/coingo.h"
#include "engine/core/world.h"
#include "engine/input/pointer_gestures.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "game/game.h"

namespace {

using engine::GameObject;

class BuyableLook : public ::testing::Test {
 protected:
  BuyableLook() { engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>()); }
  ~BuyableLook() override { engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>()); }

  void open(int level) {
    engine::prefs().set_int("level", level);
    game::boot(world, game::kBattleScene);
    world.advance(0.5f);
    battle = world.all_of_type<battle::starter>().at(0);
  }
  // The single offers that the chest lays out, once they have chosen their prices.
  std::vector<board::itemui*> open_chest() {
    EXPECT_TRUE(engine::press(world, at("/Chest")));
    world.advance(0.5f);
    std::vector<board::itemui*> singles;
    for (board::itemui* piece : battle->genparent->all_in_children<board::itemui>()) {
      if (piece->object().parent() == battle->genparent.get()) singles.push_back(piece);
    }
    return singles;
  }
  GameObject& at(const std::string& path) {
    GameObject* found = world.find_path(path);
    if (!found) throw std::runtime_error("no " + path);
    return *found;
  }
  static const board::OfferLook& look_of(const board::itemui& piece) { return *piece.get<board::OfferLook>(); }

  engine::World world{3};
  battle::starter* battle = nullptr;
};

TEST_F(BuyableLook, OffersAndTheRerollAreGreyedWhileTheCoinsFallShort) {
  open(3);
  std::vector<board::itemui*> offers = open_chest();
  ASSERT_FALSE(offers.empty());
  board::itemui& offer = *offers.front();
  const int price = offer.pricenum;
  ASSERT_GT(price, 5) << "every single offer costs more than a reroll";
  engine::Button& reroll = *at("/Main Camera/Canvas/BuildPanel/Reroll").get<engine::Button>();
  struct Case {
    int coins;
    bool offer_buyable, reroll_enabled;
  } cases[] = {{0, false, false}, {4, false, false}, {5, false, true}, {price - 1, false, true}, {price, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    battle->wavegen->coinstart = c.coins;
    world.step();
    EXPECT_EQ(look_of(offer).buyable, c.offer_buyable);
    EXPECT_EQ(reroll.interactable, c.reroll_enabled);
    EXPECT_FALSE(look_of(offer).locked_mark->active_self());
  }
}

TEST_F(BuyableLook, TheTutorialsLockedOffersLookLockedAndTheOpenOneBuyable) {
  open(0);
  battle->genrandomtut();
  world.advance(0.5f);
  std::vector<board::itemui*> offers = battle->genparent->all_in_children<board::itemui>();
  ASSERT_EQ(offers.size(), 3u);
  for (const board::itemui* piece : offers) {
    SCOPED_TRACE(piece->object().name);
    EXPECT_EQ(look_of(*piece).buyable, !piece->no);
    EXPECT_EQ(look_of(*piece).locked_mark->active_self(), piece->no);
  }
  EXPECT_FALSE(offers[0]->no);
  EXPECT_TRUE(offers[1]->no && offers[2]->no);
}

TEST_F(BuyableLook, AFlyingCoinIsDrawnBeneathTheCardPanel) {
  open(1);
  battle::screencanv& canvas = *world.all_of_type<battle::screencanv>().at(0);
  canvas.coingen({0, 0, 8});
  std::vector<combat::coingo*> coins = world.all_of_type<combat::coingo>();
  ASSERT_EQ(coins.size(), 1u);
  // Canvas children draw in order; the icon's branch of the canvas must come before the cards'.
  GameObject* branch = &coins[0]->object();
  while (branch->parent() != &canvas.object()) branch = branch->parent();
  EXPECT_LT(branch->sibling_index(), at("/Main Camera/Canvas/Cards").sibling_index());
}

}  // namespace
