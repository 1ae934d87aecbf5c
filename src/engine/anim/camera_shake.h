#pragma once
// Camera shake for the main camera's object: stress builds up with each hit (at most 1) and wears off;
// the shake, stress squared times `max_offset` along smooth noise, moves the camera as drawn only, so
// the pointer still hits what is under it.
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class CameraShake : public Component {
 public:
  // World units at full stress, per axis.
  Vec3 max_offset{0.4f, 0.4f, 0.4f};
  // Stress lost per second of game time.
  float decay = 1.5f;
  // How fast the shake wanders, in noise cells per second.
  float frequency = 25;
  // 0 to 1.
  float stress = 0;

  static void describe(Describe<CameraShake>& d);

  void induce_stress(float amount);
  // The current shake: what the camera on this object is drawn moved by.
  Vec3 offset() const { return offset_; }

  void awake() override;
  void update() override;
  void on_disable() override;

 private:
  void refresh_offset();
  void write_offset(Vec3 offset);

  Vec3 offset_{};
  double noise_time_ = 0;
  std::array<uint64_t, 3> noise_seeds_{1, 2, 3};  // one per axis
};

}  // namespace engine
