#pragma once
// The game's answers felt on a phone: a short buzz for the moments that matter most. The device layer
// drops them where there is no vibration or the player turned it off.
namespace engine {
class World;
}

namespace effects {

enum class Buzz { BaseHit, Merge, Victory };

void buzz(engine::World& world, Buzz moment);

}  // namespace effects
