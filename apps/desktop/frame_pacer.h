#pragma once
// Holds the window to its frame-rate target and measures the real time each frame took.
#include <cstdint>

namespace desktop {

class FramePacer {
 public:
  static constexpr int kDefaultRate = 60;
  // The game never steps by more than this, however long a frame stalled (a dragged window, a debugger).
  static constexpr float kLongestStep = 0.1f;

  FramePacer();
  // Sleeps until the next frame of `target_rate` per second is due (a rate of 0 or less: the default),
  // then answers the real seconds since the previous call, capped at kLongestStep.
  float wait_for_next_frame(int target_rate);
  // Seconds since the pacer was made.
  double elapsed() const;

 private:
  double now() const;

  double ticks_per_second_;
  uint64_t start_;
  double previous_ = 0;
  double deadline_ = 0;
};

}  // namespace desktop
