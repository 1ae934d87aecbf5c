#pragma once
// The power network over the pieces' connectors (`branches`), outward from the core piece: the rail
// display walk lights every link the core reaches after a change of the board, one link every 0.1 s;
// the attack walk starts the weapons when a fight begins, one link a second. Besides, the connector
// clean-up after a landing and merging. The piece's operations of the same names call in here.

namespace board {

class itemui;

// donefalse: clears the rail walk's marks of every piece on the board, then walks from `core`.
void restart_rail_walk(itemui& core);
// After drag and drop changed the board: the rail walk starts again from the piece's core piece.
void relight_from_core(itemui& piece);
// checkrun: one step of the rail walk.
void rail_walk_step(itemui& piece);
// railoff
void unlight_rails(itemui& piece);
// checkattack: one step of the attack walk.
void attack_walk_step(itemui& piece);
// checkbranch: of two connectors facing each other, the newly landed piece's goes.
void drop_facing_connectors(itemui& piece);
// join: `piece` merges into `target`, which takes its connectors and goes up a level.
void merge_into(itemui& piece, itemui& target);

}  // namespace board
