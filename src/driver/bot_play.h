#pragma once
// Frames played with the auto-player at the pointer: before each frame it may put in one pointer event.
#include <functional>

namespace engine {
class World;
}

namespace game {
class AutoPlayer;
}

namespace driver {

using FrameCheck = std::function<void(engine::World&)>;

struct BotPlay {
  long most_frames = 0;        // at the default frame time
  int stop_after_battles = 0;  // 0: play all the frames
  FrameCheck after_frame;      // run after every frame, if set
};

// Answers the frames played.
long play_with_bot(engine::World& world, game::AutoPlayer& player, const BotPlay& play);

// Frames of the default frame time in `seconds`, rounded as World::advance rounds them.
long frames_in(double seconds);

}  // namespace driver
