#pragma once
// The size of the screen in pixels, the part of it that no notch or rounded corner covers, and the
// frontend's requests (frame rate, screen awake, a buzz, asks). Frontends set the size and the safe
// area's margins; headless runs keep the portrait default, all of it safe.
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class World;

class Screen : public Service {
 public:
  explicit Screen(World&) {}
  float width = 720;
  float height = 1280;
  // What the device's cut-outs and bars take off each edge, pixels.
  struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  Margins unsafe;

  // Requests to the frontend; headless they are only recorded.
  int target_frame_rate = -1;  // -1: the platform default
  bool keep_awake = false;
  // False in a headless run that nothing paints: what only the eye takes in (particles) may then be
  // skipped. Nothing the game reads, and nothing a recording's digests hold, may depend on it.
  bool shown = true;
  // A buzz asked for since the frontend last took it; 0 for none.
  int vibration_ms = 0;

  // The buzz to give now, if any; the request is then spent.
  int take_vibration() {
    int taken = vibration_ms;
    vibration_ms = 0;
    return taken;
  }

  std::vector<std::string> asks;  // ask_frontend's, oldest first, until the frontend takes them
};

}  // namespace engine
