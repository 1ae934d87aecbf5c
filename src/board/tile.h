#pragma once
// One hex cell of the board. The board's whole geometry is the mutual neighbour links its cells hold.
#include "platform/component.h"
#include "platform/reflection.h"

class itemui;

class tile : public platform::Component {
 public:
  bool filled = false;
  bool blocked = false;
  // Only meaningful while `filled`: it keeps naming a piece that has left.
  platform::Ref<::itemui> itemui;
  platform::Ref<tile> TOP;
  platform::Ref<tile> BOTTOM;
  platform::Ref<tile> TOPRIGHT;
  platform::Ref<tile> TOPLEFT;
  platform::Ref<tile> BOTRIGHT;
  platform::Ref<tile> BOTLEFT;

  static void describe(platform::Describe<tile>& d);

  // The neighbour in a direction by branch index (board/direction.h); null at the board edge or for an
  // index outside 0..5.
  tile* neighbour(int direction) const;
  // The piece standing on the cell, or null when the cell is not filled.
  ::itemui* occupant() const;
};
