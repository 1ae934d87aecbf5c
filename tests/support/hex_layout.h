#pragma once
// Flat-top hex geometry for laying boards out: axial coordinates, where a cell sits, and the mutual
// neighbour links of a set of cells. The running game only sees the links.
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace board {
class tile;
}  // namespace board

namespace test_support {

inline constexpr float kCellRadius = 0.75f;  // circumradius

// Axial coordinates: q counts columns to the right, r counts cells up the column.
struct HexCoord {
  int q = 0;
  int r = 0;
  constexpr bool operator==(const HexCoord&) const = default;
};

// The cell's centre relative to the cell (0, 0), on the ground plane; +z is up the screen.
engine::Vec3 cell_offset(HexCoord cell);
// The coordinates of the neighbour in a direction by branch index.
HexCoord step(HexCoord cell, int direction);
// Sets every link between cells that sit side by side, from both sides.
void link_neighbours(const std::vector<std::pair<HexCoord, board::tile*>>& cells);

}  // namespace test_support
