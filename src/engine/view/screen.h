#pragma once
// The size of the screen in pixels, and the frontend's requests (frame rate, screen awake).
// Frontends set the size; headless runs keep the portrait default.
#include "engine/core/service.h"

namespace engine {

class World;

class Screen : public Service {
 public:
  explicit Screen(World&) {}
  float width = 720;
  float height = 1280;

  // Requests to the frontend; headless they are only recorded.
  int target_frame_rate = -1;  // -1: the platform default
  bool keep_awake = false;
  // False in a headless run that nothing paints: what only the eye takes in (particles) may then be
  // skipped. Nothing the game reads, and nothing a recording's digests hold, may depend on it.
  bool shown = true;
};

}  // namespace engine
