#pragma once
// The auto-player's moves as lines for a failing test's message.
#include <cstddef>
#include <string>

namespace game {
class AutoPlayer;
}

namespace test_support {

// Every move, or only the last `most` of them.
std::string moves_of(const game::AutoPlayer& player, std::size_t most = 0);

}  // namespace test_support
