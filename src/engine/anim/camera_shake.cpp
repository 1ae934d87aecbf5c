/*
 * Turns a decaying stress value into a smooth, repeatable displacement of the camera on the same
 * object. Hits raise the stress; each update moves the noise clock on, wears the stress down and
 * recomputes the offset. Every change of offset goes through write_offset, which replaces the
 * camera's draw offset and never adds to it, so no drift builds up.
 */
#include "engine/anim/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"

namespace engine {

namespace {

uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  return x ^ (x >> 33);
}

// -1 to 1 at every whole cell, eased in between: smooth, and the same for the same seed.
float value_noise(uint64_t seed, double t) {
  double cell = std::floor(t);
  auto at = [&](double c) {
    uint64_t h = mix(seed ^ static_cast<uint64_t>(static_cast<int64_t>(c)));
    // The top 24 bits fit a float exactly, so dividing by 2^23 and taking away 1 gives -1 up to
    // just under 1.
    return static_cast<float>(h >> 40) / static_cast<float>(1u << 23) - 1.0f;
  };
  float f = static_cast<float>(t - cell);
  float eased = f * f * (3 - 2 * f);
  float a = at(cell), b = at(cell + 1);
  return a + (b - a) * eased;
}

}  // namespace

void CameraShake::describe(Describe<CameraShake>& d) {
  d.field("max_offset", &CameraShake::max_offset)
      .field("decay", &CameraShake::decay)
      .field("frequency", &CameraShake::frequency)
      .field("stress", &CameraShake::stress);
}

void CameraShake::induce_stress(float amount) {
  // NaN would pass through the clamp and stay in stress for good.
  if (!std::isfinite(amount)) return;
  stress = std::clamp(stress + amount, 0.0f, 1.0f);
  refresh_offset();
}

// Seeded from where the world's random stream stands, without taking a draw from it, so adding a
// shake to a scene does not change the game.
void CameraShake::awake() {
  Random peek = world().random();
  SlotId own = id();
  uint64_t base = peek.next_u64() ^ ((static_cast<uint64_t>(own.index) << 32) | own.generation);
  for (size_t axis = 0; axis < noise_seeds_.size(); ++axis)
    noise_seeds_[axis] = mix(base + axis * 0x9E3779B97F4A7C15ull);
}

void CameraShake::update() {
  // The offset is tested too: if stress is set to 0 directly, one more pass has to bring the
  // camera back.
  if (stress <= 0 && offset_ == Vec3{}) return;
  float seconds = world().delta_time();
  noise_time_ += static_cast<double>(seconds) * std::max(frequency, 0.0f);
  stress = std::clamp(stress - std::max(decay, 0.0f) * seconds, 0.0f, 1.0f);
  refresh_offset();
}

void CameraShake::on_disable() { write_offset({}); }

void CameraShake::refresh_offset() {
  float s = std::clamp(stress, 0.0f, 1.0f);
  // Squared so that small hits stay subtle: stress 0.5 gives a quarter of max_offset.
  float amount = s * s;
  Vec3 wander{value_noise(noise_seeds_[0], noise_time_), value_noise(noise_seeds_[1], noise_time_),
              value_noise(noise_seeds_[2], noise_time_)};
  write_offset(scale(max_offset, wander) * amount);
}

void CameraShake::write_offset(Vec3 offset) {
  offset_ = offset;
  if (Camera* camera = get<Camera>()) camera->draw_offset = offset;
}

}  // namespace engine
