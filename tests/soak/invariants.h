#pragma once
// What must hold after every frame of any battle: the coins are never negative, every filled cell has
// one piece standing on it, the wave parent holds living enemies alone, the scheduler's load stays
// bounded.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class World;
}

namespace battle {
class starter;
}  // namespace battle
namespace board {
class tile;
}  // namespace board

namespace soak {

inline constexpr size_t kMostPendingCalls = 400;
inline constexpr size_t kMostRoutines = 400;

struct Load {
  size_t most_calls = 0;
  size_t most_routines = 0;
};

// The open battle's controller and the cells of its board; empty outside a battle.
struct BattleView {
  engine::Ref<battle::starter> battle;
  std::vector<engine::Ref<board::tile>> cells;
};
BattleView view_of(engine::World& world);

// The first invariant that fails, said in a line; empty when all hold.
std::string broken_invariant(engine::World& world, const BattleView& view, Load& load);

}  // namespace soak
