#include "engine/view/device.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"

namespace engine {

void request_frame_rate(World& world, int frames_per_second) {
  world.service<Screen>().target_frame_rate = frames_per_second > 0 ? frames_per_second : -1;
}

void keep_screen_awake(World& world, bool on) { world.service<Screen>().keep_awake = on; }

void vibrate(World& world, int milliseconds) {
  if (milliseconds <= 0 || !world.service<ViewSettings>().haptics) return;
  int& pending = world.service<Screen>().vibration_ms;
  pending = std::max(pending, milliseconds);
}

}  // namespace engine
