/*
 * Writes each request into the Screen service, where it waits until the frontend reads or takes
 * it.
 */
#include "engine/view/device.h"

#include <algorithm>
#include <utility>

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
  // Requests do not add up: 30 and then 50 milliseconds leave 50 pending.
  pending = std::max(pending, milliseconds);
}

void ask_frontend(World& world, std::string what) { world.service<Screen>().asks.push_back(std::move(what)); }

// Leaves an empty list behind, so each ask is handed over once.
std::vector<std::string> take_frontend_asks(World& world) { return std::exchange(world.service<Screen>().asks, {}); }

}  // namespace engine
