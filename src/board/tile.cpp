/*
 * Turns a branch index into the matching neighbour link and gives out the cell's piece only while
 * the cell is filled.
 */
#include "board/tile.h"

#include "board/direction.h"
#include "board/itemui.h"
#include "engine/core/reflection.h"

namespace board {

void tile::describe(engine::Describe<tile>& d) {
  d.field("filled", &tile::filled)
      .field("blocked", &tile::blocked)
      .field("itemui", &tile::itemui)
      .field("TOP", &tile::TOP)
      .field("BOTTOM", &tile::BOTTOM)
      .field("TOPRIGHT", &tile::TOPRIGHT)
      .field("TOPLEFT", &tile::TOPLEFT)
      .field("BOTRIGHT", &tile::BOTRIGHT)
      .field("BOTLEFT", &tile::BOTLEFT)
      .field("glow", &tile::glow);
}

// An unset link gives null just as an unknown index does, so callers need a single null check.
tile* tile::neighbour(int direction) const {
  switch (direction) {
    case board::kTop: return TOP.get();
    case board::kBottom: return BOTTOM.get();
    case board::kBotLeft: return BOTLEFT.get();
    case board::kBotRight: return BOTRIGHT.get();
    case board::kTopRight: return TOPRIGHT.get();
    case board::kTopLeft: return TOPLEFT.get();
    default: return nullptr;
  }
}

// Clearing filled is enough to vacate a cell: mover leaves the reference as it is, and callers
// that go through here no longer see the old piece.
board::itemui* tile::occupant() const { return filled ? itemui.get() : nullptr; }

}  // namespace board
