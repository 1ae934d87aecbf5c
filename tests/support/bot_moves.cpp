/*
 * Joins the auto-player's log into one string, with a line break and an indent before each move.
 */
#include "support/bot_moves.h"

#include <sstream>

#include "game/auto_player.h"

namespace test_support {

std::string moves_of(const game::AutoPlayer& player, std::size_t most) {
  const auto& log = player.log();
  // Of 10 moves with `most` 3, output starts at index 7. The size test keeps the unsigned
  // subtraction from wrapping.
  const std::size_t first = most > 0 && log.size() > most ? log.size() - most : 0;
  std::ostringstream out;
  for (std::size_t i = first; i < log.size(); ++i) out << "\n  " << log[i];
  return out.str();
}

}  // namespace test_support
