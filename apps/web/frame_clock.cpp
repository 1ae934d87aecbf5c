#include "frame_clock.h"

#include <algorithm>

namespace web {

std::optional<float> FrameClock::tick(double now, int target_rate) {
  double period = 1.0 / (target_rate > 0 ? target_rate : kDefaultRate);
  if (!started_) {
    started_ = true;
    previous_ = now;
    deadline_ = now + period;
    return kFirstStep;
  }
  // Refresh times jitter by a fraction of a millisecond; a quarter period early still counts as on time.
  if (now < deadline_ - period / 4) return std::nullopt;
  deadline_ += period;
  // Far behind (a hidden tab, a stall): start the rhythm afresh instead of racing to catch up.
  if (now > deadline_ + period) deadline_ = now + period;
  float step = static_cast<float>(now - previous_);
  previous_ = now;
  return std::clamp(step, 0.0f, kLongestStep);
}

}  // namespace web
