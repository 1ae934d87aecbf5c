#pragma once
// A small battle built in code: the battle camera, the battle controller's object with the
// drag-and-drop controller, a board of hex cells with its core piece, and helpers that make pieces,
// offers and groups the way the templates do. The pieces' weapons are spies, so the board is tested
// without combat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tile.h"
#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/view/camera.h"
#include "support/hex_layout.h"
#include "support/weapon_spy.h"

namespace board_test {

using test_support::HexCoord;
using test_support::WeaponSpy;

// What a test piece looks like: its connectors by branch index and its weapon.
struct PieceSetup {
  std::vector<int> branches;
  int itemnum = 0;
  int itemlevel = 1;
};

class BoardWorld : public ::testing::Test {
 protected:
  static constexpr int kVariants = 8;

  BoardWorld();

  // Cells at these coordinates, linked; the core piece stands on the first.
  void lay_board(const std::vector<HexCoord>& coords, const std::vector<int>& core_branches);
  board::tile& cell(HexCoord at);
  engine::Vec3 cell_position(HexCoord at) const;

  // A piece already on the board. Its set-up runs during settle(), after which it looks as asked.
  board::itemui& place_piece(HexCoord at, PieceSetup setup);
  // A single offer at a point in the offer container; its variant and price come from `prices`.
  board::itemui& offer_piece(engine::Vec3 at, std::vector<int> prices);
  // A group offer; member k stands at offsets[k] from the leader, with its own connectors.
  engine::GameObject& offer_group(HexCoord over, const std::vector<std::vector<int>>& member_branches,
                                  const std::vector<HexCoord>& offsets, std::vector<int> prices);

  // Runs the set-up of everything created so far (0.2 s, then 0.2 s for group prices).
  void settle();
  void run(float seconds) { world.advance(seconds); }

  void set_coins(int coins) { waves->coinstart = coins; }
  void set_allowed(std::vector<int> allowed) { waves->itemavail = std::move(allowed); }
  static void set_tut(int value);

  // The HUD's coin warning is showing: active and playing its animation.
  bool coin_warning_shown() const;
  void hide_coin_warning();
  static bool accepts_drops(const board::tile& cell);

  static bool has_branch(const board::itemui& piece, int direction);
  static std::string rail_state(const board::itemui& piece, int direction);
  static WeaponSpy& weapon(const board::itemui& piece);

  engine::ScopedPreferenceStore prefs;
  engine::World world{11};
  engine::Camera* camera = nullptr;
  engine::GameObject* battle_object = nullptr;
  battle::starter* battle = nullptr;
  board::mover* drag = nullptr;
  battle::wavegen* waves = nullptr;
  battle::tutactivate* tutorial = nullptr;
  battle::ingame* hud = nullptr;
  engine::GameObject* coin_warning = nullptr;
  engine::GameObject* landing_marker = nullptr;
  engine::GameObject* board = nullptr;   // the board container
  engine::GameObject* offers = nullptr;  // the offer container, a child of the board
  engine::GameObject* cells_root = nullptr;
  board::itemui* core = nullptr;

 private:
  struct Pending {
    engine::Ref<board::itemui> piece;
    PieceSetup setup;
  };
  board::itemui& make_piece(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                            const std::vector<int>& prices);
  void finish(const Pending& pending);

  std::vector<std::pair<HexCoord, board::tile*>> cells_;
  std::vector<Pending> pending_;
};

}  // namespace board_test
