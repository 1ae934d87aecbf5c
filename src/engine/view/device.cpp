#include "engine/view/device.h"

#include "engine/core/world.h"
#include "engine/view/screen.h"

namespace engine {

void request_frame_rate(World& world, int frames_per_second) {
  world.service<Screen>().target_frame_rate = frames_per_second > 0 ? frames_per_second : -1;
}

void keep_screen_awake(World& world, bool on) { world.service<Screen>().keep_awake = on; }

}  // namespace engine
