#pragma once
// Placing a carried group: each member looks straight down for its own cell, and the group lands only
// when every member is over a free, open cell. What the probe finds stays in the drag-and-drop
// controller's fields (d1 to d3, dj1 to dj3, joined, tmpt1 to tmpt3).
namespace engine {
class GameObject;
}

namespace board {

class mover;

// Probes below each of the holder's first three members; a holder of two counts its third as found.
void probe_members(mover& controller, engine::GameObject& holder);
bool every_member_found(const mover& controller);
// Whether every member of the holder is over a free, open cell now, as a drop would find them; it
// records nothing.
bool group_fits(const mover& controller, engine::GameObject& holder);
// Charges the group once, by its leader's price, and stands every member on the cell it found.
void land_members(mover& controller, engine::GameObject& holder, engine::GameObject& main_hit);

}  // namespace board
