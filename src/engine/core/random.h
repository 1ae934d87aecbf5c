#pragma once
// The world's one seeded source of random numbers. Same seed, same draws, on every platform.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  // A whole number from lo up to hi - 1; lo when the range is empty.
  int range(int lo, int hi);
  // A real number from a to b, both possible.
  float range(float a, float b);
  // A real number in [0, 1].
  float value();
  uint64_t next_u64();

 private:
  uint64_t state_[2];
};

}  // namespace engine
