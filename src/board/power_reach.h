#pragma once
// What the power network reaches now, without waiting for its walks: the pieces linked to the core
// piece through connectors, and whether a piece set down on a free cell would join them. The walks of
// board/power_network.h follow the same links, one step at a time.
#include <vector>

namespace board {

class itemui;
class tile;

// Every piece a walk from `core` reaches, the core first.
std::vector<itemui*> reached_pieces(itemui& core);
// Whether `carried`, set down on the free, open `cell`, would be linked to `core`. The carried piece does not count
// as part of the board it was lifted from, so neither its old cell nor the links through it do.
bool would_power(itemui& core, const itemui& carried, const tile& cell);

}  // namespace board
