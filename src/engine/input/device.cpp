/*
 * Stores the wanted frame rate and wakefulness in the world's Screen service; a rate of zero or
 * less becomes -1.
 */
#include "platform/device.h"

#include "platform/screen.h"
#include "platform/world.h"

namespace platform {

void request_frame_rate(World& world, int frames_per_second) {
  world.service<Screen>().target_frame_rate = frames_per_second > 0 ? frames_per_second : -1;
}

void keep_screen_awake(World& world, bool on) { world.service<Screen>().keep_awake = on; }

}  // namespace platform
