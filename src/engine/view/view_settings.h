#pragma once
// How the player wants the game shown and felt. The drawing and the device requests read it; reduced
// motion also calms what moves only for show (pops, jiggles), which the world's digests see. The
// settings are stored and a recording carries the device's own wish, so a replay moves alike.
#include "engine/core/service.h"

namespace engine {

class World;

class ViewSettings : public Service {
 public:
  explicit ViewSettings(World&) {}
  // The camera is drawn without its shake, jiggles rest and pops run quicker.
  bool reduced_motion = false;
  // How many times as fast a pop's scale runs under reduced motion.
  static constexpr float kReducedPopSpeed = 2;
  // Vibration requests reach the device.
  bool haptics = true;
  // Shapes that have colour-safe colours are drawn in them.
  bool colour_safe = false;
  // Every text is drawn this many times its size.
  float text_scale = 1;
};

}  // namespace engine
