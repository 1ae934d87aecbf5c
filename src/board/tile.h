#pragma once
// One hex cell of the board. The board's whole geometry is the mutual neighbour links its cells hold.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace board {

class itemui;

class tile : public engine::Component {
 public:
  bool filled = false;
  bool blocked = false;
  // Only meaningful while `filled`: it keeps naming a piece that has left.
  engine::Ref<board::itemui> itemui;
  engine::Ref<tile> TOP;
  engine::Ref<tile> BOTTOM;
  engine::Ref<tile> TOPRIGHT;
  engine::Ref<tile> TOPLEFT;
  engine::Ref<tile> BOTRIGHT;
  engine::Ref<tile> BOTLEFT;
  // Lit while a carried piece would be linked to the power network here.
  engine::ObjectRef glow;

  static void describe(engine::Describe<tile>& d);

  // The neighbour in a direction by branch index (board/direction.h); null at the board edge or for an
  // index outside 0..5.
  tile* neighbour(int direction) const;
  // The piece standing on the cell, or null when the cell is not filled.
  board::itemui* occupant() const;
};

}  // namespace board
