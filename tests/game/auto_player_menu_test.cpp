// The auto-player in the menu buys what its wallet pays for, through the menu's own buttons, before it
// starts the next battle: a table of wallets and what the store holds once the battle opens.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/auto_player.h"
#include "game/game.h"
#include "support/bot_moves.h"

namespace {

constexpr long kMenuFrames = 60L * 60;  // a minute in the menu is plenty

struct Wallet {
  std::string name;
  std::map<std::string, int> preset;    // besides a player five levels in
  std::map<std::string, int> expected;  // in the store once the battle opens
  float health = 75;                    // base health, bought in steps of 5
};

std::vector<Wallet> wallets() {
  return {
      {"nothing to spend", {}, {{"gem", 0}, {"key", 0}, {"upg11", 1}, {"skilltree", 0}}},
      {"100 gems: two upgrades of 50, in deck order",
       {{"gem", 100}},
       {{"gem", 0}, {"upg11", 2}, {"upg12", 2}, {"upg13", 1}}},
      {"130 gems: the second upgrade of the first item costs 60",
       {{"gem", 130}},
       {{"gem", 30}, {"upg11", 2}, {"upg12", 2}, {"upg13", 1}}},
      {"5 keys: the nodes at 1, 2 and 2", {{"key", 5}}, {{"key", 0}, {"skilltree", 3}, {"skill1", 0}}},
      {"4 keys and the last node at 6: the Armor at 2",
       {{"key", 4}, {"skilltree", 7}},
       {{"key", 2}, {"skilltree", 7}, {"skill1", 1}, {"skill2", 0}}},
      {"a deck holding the Dynamo takes the Scatter back",
       {{"level", 12}, {"flevel", 12}, {"deck4", 5}},
       {{"deck1", 0}, {"deck2", 1}, {"deck3", 2}, {"deck4", 3}}},
      {"a deck with an empty slot fills it with the Lancer",
       {{"deck2", -1}},
       {{"deck1", 0}, {"deck2", 1}, {"deck3", 2}, {"deck4", 3}}},
      {"400 gems with dear upgrades: base health twice, weighed at 150 and 160",
       {{"gem", 400}, {"priceupg1", 179}, {"priceupg2", 179}, {"priceupg3", 179}, {"priceupg4", 179}},
       {{"gem", 100}, {"upg11", 1}},
       85},
  };
}

// A player past the tutorial and the level rewards, so that no credit changes the wallet.
void preset_player(const std::map<std::string, int>& preset) {
  engine::PreferenceStore& store = engine::prefs();
  for (const char* key : {"level", "flevel"}) store.set_int(key, 5);
  store.set_int("gem", 0);
  store.set_int("key", 0);
  for (int slot = 1; slot <= 4; ++slot) store.set_int("deck" + std::to_string(slot), slot - 1);
  store.set_int("tut", 4);
  store.set_int("claim", 99);
  store.set_int("claimon", 5);
  for (const auto& [key, value] : preset) store.set_int(key, value);
}

// The menu's frames until the auto-player has started the battle.
void play_in_menu(engine::World& world, game::AutoPlayer& player) {
  for (long frame = 0; frame < kMenuFrames && world.scene_index() != game::kBattleScene; ++frame) {
    player.act();
    world.step();
  }
}

TEST(AutoPlayerMenu, BuysWhatItsWalletPaysForBeforeTheBattle) {
  for (const Wallet& wallet : wallets()) {
    SCOPED_TRACE(wallet.name);
    engine::ScopedPreferenceStore prefs;
    preset_player(wallet.preset);
    engine::World world(7);
    game::boot(world, game::kMenuScene);
    game::AutoPlayer player(world);
    player.play_a_match_every(0);
    play_in_menu(world, player);
    ASSERT_EQ(world.scene_index(), game::kBattleScene) << test_support::moves_of(player);
    for (const auto& [key, value] : wallet.expected) {
      EXPECT_EQ(engine::prefs().get_int(key, 0), value) << key << "\n" << test_support::moves_of(player);
    }
    EXPECT_FLOAT_EQ(engine::prefs().get_float("hp", 75), wallet.health) << test_support::moves_of(player);
  }
}

}  // namespace
