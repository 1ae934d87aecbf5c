#pragma once
// The "Golden hex" level reward: the battle's core piece in gold.

namespace board {
class itemui;
}

namespace battle {

// Gilds the body and the rotor of the core piece; a piece without them keeps its look.
void gild_core_piece(board::itemui& core);

}  // namespace battle
