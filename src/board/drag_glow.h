#pragma once
// While a piece is carried, the free cells where it would be linked to the power network glow, so a
// player sees where a weapon gets power before letting go.
#include <vector>

namespace board {

class itemui;
class tile;

// Every cell that the core piece's cell reaches through neighbour links, the core's own first.
std::vector<tile*> board_cells(const itemui& core);
// Lights the glow of every cell where `carried` would be linked, and puts out the others.
void show_linkable_cells(itemui& carried);
// Puts out every glow of the board under `carried`'s core piece.
void hide_linkable_cells(const itemui& carried);

}  // namespace board
