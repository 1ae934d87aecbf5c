/*
 * Collects the board's cells by following neighbour links from the core piece's cell, then sets
 * each cell's glow by whether the carried piece would be powered there. A piece without a core
 * changes no glow.
 */
#include "board/drag_glow.h"

#include <algorithm>

#include "board/direction.h"
#include "board/itemui.h"
#include "board/power_reach.h"
#include "board/tile.h"
#include "engine/core/world.h"

namespace board {

namespace {

void set_glow(tile& cell, bool on) {
  if (engine::GameObject* glow = cell.glow.get()) glow->set_active(on);
}

}  // namespace

std::vector<tile*> board_cells(const itemui& core) {
  std::vector<tile*> cells;
  if (tile* start = core.tile.get()) cells.push_back(start);
  // The list grows while it is walked, so it is read by index; push_back could invalidate
  // iterators.
  for (size_t k = 0; k < cells.size(); ++k) {
    for (int i = 0; i < kDirectionCount; ++i) {
      tile* next = cells[k]->neighbour(i);
      // Skipping cells already listed ends the walk, as links can lead back to earlier cells.
      if (next && std::find(cells.begin(), cells.end(), next) == cells.end()) cells.push_back(next);
    }
  }
  return cells;
}

void show_linkable_cells(itemui& carried) {
  itemui* core = carried.mainpropel.get();
  if (!core) return;
  for (tile* cell : board_cells(*core)) set_glow(*cell, would_power(*core, carried, *cell));
}

void hide_linkable_cells(const itemui& carried) {
  const itemui* core = carried.mainpropel.get();
  if (!core) return;
  for (tile* cell : board_cells(*core)) set_glow(*cell, false);
}

}  // namespace board
