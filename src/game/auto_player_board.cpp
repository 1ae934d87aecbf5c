/*
 * Answers the auto-player's questions about the board without changing it: which pieces are joined
 * to the core, where a piece or group could land, and what it could merge with. The cells are
 * gathered once, when the object is built, while occupants and branches are read afresh at each
 * call. Nearly every answer starts from powered(), whose network the landing and merge searches
 * then test cells and pieces against. With no core that network is empty, so no cell counts as
 * linked and no landing or merge is found.
 */
#include "game/auto_player_board.h"

#include <algorithm>

#include "battle/starter.h"
#include "board/direction.h"
#include "board/itemui.h"
#include "board/tile.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace game {

namespace {

// Farther than this from every cell centre, a point lies off the board (cells are 1.3 across their flats).
constexpr float kCellReach = 0.6f;

bool contains(const std::vector<board::itemui*>& pieces, const board::itemui* piece) {
  return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

bool free_and_open(const board::tile& cell) {
  return AutoPlayerBoard::takes_drop(cell) && !cell.filled && !cell.blocked;
}

}  // namespace

// Two pieces without a weapon are not equal: both must have one before they are compared.
bool same_weapon(const board::itemui& a, const board::itemui& b) {
  const board::Weapon* x = a.weapon();
  const board::Weapon* y = b.weapon();
  return x && y && x->same_as(*y);
}

// The drop is judged by a ray cast, which needs an enabled collider to hit.
bool AutoPlayerBoard::takes_drop(const board::tile& cell) {
  const auto* collider = cell.get<engine::Collider>();
  return collider && collider->enabled && cell.object().active_in_hierarchy();
}

// The hidden layouts hold most of the scene's cells: walking only the active objects passes them by.
std::vector<board::tile*> open_cells(const engine::World& world) {
  std::vector<board::tile*> open;
  for (engine::GameObject* root : world.roots()) {
    for (board::tile* cell : root->all_in_children<board::tile>()) open.push_back(cell);
  }
  return open;
}

AutoPlayerBoard::AutoPlayerBoard(engine::World& world, battle::starter& battle)
    : world_(world), battle_(battle), cells_(open_cells(world)) {}

// Walks outwards from the core, with the list serving as its own queue. A branch on either side of
// a border is enough to join two pieces. Leaving out `without` shows what its removal cuts off: if
// 4 others are powered and only 3 are still reached, one hung on it.
std::vector<board::itemui*> AutoPlayerBoard::powered(const board::itemui* without) const {
  std::vector<board::itemui*> reached;
  if (board::itemui* core = battle_.propelmain.get()) reached.push_back(core);
  // The list grows inside the loop, so it is walked by index; a range loop's iterators would be
  // invalidated by push_back.
  for (size_t k = 0; k < reached.size(); ++k) {
    board::itemui& piece = *reached[k];
    for (int direction : board::kScanOrder) {
      board::itemui* next = piece.neighbour(direction);
      if (!next || next == without || contains(reached, next)) continue;
      if (piece.has_branch(direction) || next->has_branch(board::opposite(direction))) reached.push_back(next);
    }
  }
  return reached;
}

std::vector<board::itemui*> AutoPlayerBoard::placed() const {
  std::vector<board::itemui*> pieces;
  for (board::tile* cell : cells_) {
    board::itemui* piece = cell->occupant();
    if (piece && !piece->propel && !contains(pieces, piece)) pieces.push_back(piece);
  }
  return pieces;
}

bool AutoPlayerBoard::linked(const board::tile& cell, const board::itemui& piece,
                             const std::vector<board::itemui*>& network) const {
  for (int direction : board::kScanOrder) {
    board::tile* next = cell.neighbour(direction);
    board::itemui* there = next ? next->occupant() : nullptr;
    // A piece being moved still occupies its old cell and must not count as its own link.
    if (!there || there == &piece || !contains(network, there)) continue;
    if (piece.has_branch(direction) || there->has_branch(board::opposite(direction))) return true;
  }
  return false;
}

int AutoPlayerBoard::room_to_grow(const board::tile& cell, const board::itemui& piece) const {
  int room = 0;
  for (int direction = 0; direction < board::kDirectionCount; ++direction) {
    board::tile* next = cell.neighbour(direction);
    if (next && free_and_open(*next) && piece.has_branch(direction)) ++room;
  }
  return room;
}

board::tile* AutoPlayerBoard::linked_cell_for(const board::itemui& piece) const {
  const std::vector<board::itemui*> network = powered(&piece);
  board::tile* best = nullptr;
  // Starts below zero so that a linked cell with no room to grow can still be chosen; on a tie the
  // earlier cell stays.
  int best_room = -1;
  for (board::tile* cell : cells_) {
    if (!free_and_open(*cell) || !linked(*cell, piece, network)) continue;
    int room = room_to_grow(*cell, piece);
    if (room > best_room) {
      best = cell;
      best_room = room;
    }
  }
  return best;
}

board::tile* AutoPlayerBoard::cell_at(engine::Vec3 point) const {
  board::tile* nearest = nullptr;
  // Height is ignored. A point 0.5 from a centre finds that cell, one 0.6 or more from every
  // centre finds none.
  float nearest_distance = kCellReach;
  for (board::tile* cell : cells_) {
    engine::Vec3 centre = cell->transform().position();
    float dx = centre.x - point.x;
    float dz = centre.z - point.z;
    float distance = std::sqrt(dx * dx + dz * dz);
    if (distance < nearest_distance) {
      nearest = cell;
      nearest_distance = distance;
    }
  }
  return nearest;
}

std::optional<GroupLanding> AutoPlayerBoard::landing_for(const engine::GameObject& holder) const {
  const std::vector<board::itemui*> network = powered();
  const engine::Vec3 origin = holder.transform().position();
  for (board::tile* anchor : cells_) {
    if (!free_and_open(*anchor)) continue;
    GroupLanding landing{anchor, {}};
    bool fits = holder.child_count() > 1;
    bool joins = false;
    const engine::Vec3 at = anchor->transform().position();
    for (int k = 0; fits && k < holder.child_count(); ++k) {
      const engine::GameObject* member = holder.child(k);
      const board::itemui* piece = member ? member->get<board::itemui>() : nullptr;
      // Each member keeps its offset from the holder: with the holder at x 2, a member at 3.3 and
      // the anchor at 5, it is looked up at 6.3.
      board::tile* cell = piece ? cell_at(at + (member->transform().position() - origin)) : nullptr;
      fits = cell && free_and_open(*cell) &&
             std::find(landing.cells.begin(), landing.cells.end(), cell) == landing.cells.end();
      if (!fits) break;
      landing.cells.push_back(cell);
      joins = joins || linked(*cell, *piece, network);
    }
    // One linked member is enough for the whole group.
    if (fits && joins) return landing;
  }
  return std::nullopt;
}

board::itemui* AutoPlayerBoard::merge_target_for(const board::itemui& piece) const {
  for (board::itemui* target : powered(&piece)) {
    if (target == &piece || target->propel || target->no || !target->tile || !same_weapon(*target, piece)) continue;
    return target;
  }
  return nullptr;
}

}  // namespace game
