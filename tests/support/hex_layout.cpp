/*
 * Turns axial hex coordinates into positions and neighbour links. Directions are plain indices:
 * step() looks one up in kSteps and link() picks the matching member of a tile, so both must agree
 * on the numbering.
 */
#include "support/hex_layout.h"

#include <array>
#include <cmath>

#include "board/direction.h"
#include "board/tile.h"

using board::tile;

namespace test_support {

namespace {

// Indexed by direction, so the rows must stay in the order of the board's direction constants.
constexpr std::array<HexCoord, board::kDirectionCount> kSteps = {{
    {0, 1},   // TOP
    {0, -1},  // BOTTOM
    {-1, 0},  // BOTLEFT
    {1, -1},  // BOTRIGHT
    {1, 0},   // TOPRIGHT
    {-1, 1},  // TOPLEFT
}};

// The default answers TOPLEFT for any index without a case of its own; link_neighbours() passes
// indices below kDirectionCount.
engine::Ref<tile>& link(tile& cell, int direction) {
  switch (direction) {
    case board::kTop: return cell.TOP;
    case board::kBottom: return cell.BOTTOM;
    case board::kBotLeft: return cell.BOTLEFT;
    case board::kBotRight: return cell.BOTRIGHT;
    case board::kTopRight: return cell.TOPRIGHT;
    default: return cell.TOPLEFT;
  }
}

}  // namespace

// Cell (1, 0) lies at x = 1.125 and z of about 0.65, half a row up.
engine::Vec3 cell_offset(HexCoord cell) {
  const float column = 1.5f * kCellRadius;
  const float row = std::sqrt(3.0f) * kCellRadius;
  return {column * static_cast<float>(cell.q), 0,
          row * (static_cast<float>(cell.r) + 0.5f * static_cast<float>(cell.q))};
}

// An unknown direction answers the cell itself.
HexCoord step(HexCoord cell, int direction) {
  if (direction < 0 || direction >= board::kDirectionCount) return cell;
  return {cell.q + kSteps[direction].q, cell.r + kSteps[direction].r};
}

// Visiting each cell as the source sets both ends of a link; where no neighbour is listed, the
// link keeps its value.
void link_neighbours(const std::vector<std::pair<HexCoord, tile*>>& cells) {
  for (const auto& [coord, cell] : cells) {
    for (int direction = 0; direction < board::kDirectionCount; ++direction) {
      HexCoord wanted = step(coord, direction);
      for (const auto& [other_coord, other] : cells) {
        if (other_coord == wanted) link(*cell, direction) = other;
      }
    }
  }
}

}  // namespace test_support
