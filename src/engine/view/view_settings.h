#pragma once
// How the player wants the game shown and felt. The drawing and the device requests read it; the
// world's state never does, so a game plays the same whatever the player chose.
#include "engine/core/service.h"

namespace engine {

class World;

class ViewSettings : public Service {
 public:
  explicit ViewSettings(World&) {}
  // The camera is drawn without its shake.
  bool reduced_motion = false;
  // Vibration requests reach the device.
  bool haptics = true;
  // Shapes that have colour-safe colours are drawn in them.
  bool colour_safe = false;
  // Every text is drawn this many times its size.
  float text_scale = 1;
};

}  // namespace engine
