/*
 * Steps a world with the auto-player acting before each frame, until the frame bound or the wanted
 * number of battles is reached.
 */
#include "driver/bot_play.h"

#include <cmath>

#include "engine/core/world.h"
#include "game/auto_player.h"

namespace driver {

long frames_in(double seconds) { return std::lround(seconds / engine::World::kDefaultFrame); }

long play_with_bot(engine::World& world, game::AutoPlayer& player, const BotPlay& play) {
  long frames = 0;
  while (frames < play.most_frames) {
    // Checked before the frame, so a count already reached plays no frames.
    if (play.stop_after_battles > 0 && player.battles_finished() >= play.stop_after_battles) break;
    player.act();
    world.step();
    ++frames;
    if (play.after_frame) play.after_frame(world);
  }
  return frames;
}

}  // namespace driver
