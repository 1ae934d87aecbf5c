#pragma once
// What the auto-player reads of the board before it moves: the pieces the core piece powers, the
// cells that take a drop, and where an offer or a placed piece would land linked to the network.
// It only reads; every move is made by the pointer.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace battle {
class starter;
}  // namespace battle
namespace board {
class itemui;
class tile;
}  // namespace board

namespace game {

// A group's landing: the cell its holder lands on, and each member's cell in child order.
struct GroupLanding {
  board::tile* anchor = nullptr;
  std::vector<board::tile*> cells;
};

class AutoPlayerBoard {
 public:
  AutoPlayerBoard(engine::World& world, battle::starter& battle);

  // The pieces the attack walk reaches from the core piece, nearest first; `without` is left out, as if
  // it had been picked up.
  std::vector<board::itemui*> powered(const board::itemui* without = nullptr) const;
  // Every piece standing on a cell of the board, the core piece aside.
  std::vector<board::itemui*> placed() const;
  // A free cell whose collider takes a drop, linked to a powered piece by its connector or by the
  // piece's own; the one that leaves the piece's connectors the most room to grow.
  board::tile* linked_cell_for(const board::itemui& piece) const;
  // A landing where every member finds a free cell and at least one member links to the network.
  std::optional<GroupLanding> landing_for(const engine::GameObject& holder) const;
  // The pieces an offered piece could merge into: powered, free to move, of the same weapon.
  board::itemui* merge_target_for(const board::itemui& piece) const;

  static bool takes_drop(const board::tile& cell);

 private:
  bool linked(const board::tile& cell, const board::itemui& piece, const std::vector<board::itemui*>& network) const;
  int room_to_grow(const board::tile& cell, const board::itemui& piece) const;
  board::tile* cell_at(engine::Vec3 point) const;

  engine::World& world_;
  battle::starter& battle_;
  std::vector<board::tile*> cells_;  // the open layout's cells
};

bool same_weapon(const board::itemui& a, const board::itemui& b);
// The cells on active objects, in hierarchy order: the open layout's.
std::vector<board::tile*> open_cells(const engine::World& world);

}  // namespace game
