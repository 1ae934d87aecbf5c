/*
 * Answers at once what the delayed rail walk would reach, by searching breadth first over the same
 * either-side links. reached_pieces takes the board as it stands; would_power leaves out the
 * carried piece, then looks for a reached neighbour of the cell that links to it. Nothing on the
 * board is changed.
 */
#include "board/power_reach.h"

#include <algorithm>

#include "board/direction.h"
#include "board/itemui.h"
#include "board/tile.h"

namespace board {

namespace {

bool contains(const std::vector<itemui*>& pieces, const itemui* piece) {
  return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

bool linked(const itemui& from, int direction, const itemui& to) {
  return from.has_branch(direction) || to.has_branch(opposite(direction));
}

// Breadth first over the links, leaving out `lifted`.
std::vector<itemui*> reached_without(itemui& core, const itemui* lifted) {
  std::vector<itemui*> reached{&core};
  // The list is both queue and result. It grows inside the loop, hence the index, and the contains
  // check keeps looped links from adding a piece twice.
  for (size_t k = 0; k < reached.size(); ++k) {
    itemui& piece = *reached[k];
    for (int i : kScanOrder) {
      itemui* next = piece.neighbour(i);
      if (!next || next == lifted || contains(reached, next)) continue;
      if (linked(piece, i, *next)) reached.push_back(next);
    }
  }
  return reached;
}

}  // namespace

std::vector<itemui*> reached_pieces(itemui& core) { return reached_without(core, nullptr); }

bool would_power(itemui& core, const itemui& carried, const tile& cell) {
  if (cell.blocked || cell.filled) return false;
  const std::vector<itemui*> reached = reached_without(core, &carried);
  for (int i : kScanOrder) {
    const tile* next_cell = cell.neighbour(i);
    itemui* next = next_cell ? next_cell->occupant() : nullptr;
    // The old cell may still name the carried piece, which must not count as its own neighbour.
    if (!next || next == &carried || !contains(reached, next)) continue;
    if (linked(carried, i, *next)) return true;
  }
  return false;
}

}  // namespace board
