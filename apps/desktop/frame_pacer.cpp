#include "frame_pacer.h"

#include <algorithm>

#include <SDL.h>

namespace desktop {

FramePacer::FramePacer()
    : ticks_per_second_(static_cast<double>(SDL_GetPerformanceFrequency())), start_(SDL_GetPerformanceCounter()) {}

double FramePacer::now() const { return (SDL_GetPerformanceCounter() - start_) / ticks_per_second_; }

double FramePacer::elapsed() const { return now(); }

float FramePacer::wait_for_next_frame(int target_rate) {
  double period = 1.0 / (target_rate > 0 ? target_rate : kDefaultRate);
  deadline_ += period;
  double current = now();
  // Far behind (a stall): start the rhythm afresh instead of racing to catch up.
  if (current > deadline_ + period) deadline_ = current;
  // SDL_Delay sleeps whole milliseconds and may oversleep by one; the last stretch is spun.
  while (deadline_ - current > 0.002) {
    SDL_Delay(static_cast<Uint32>((deadline_ - current) * 1000) - 1);
    current = now();
  }
  while (current < deadline_) current = now();
  float step = static_cast<float>(current - previous_);
  previous_ = current;
  return std::clamp(step, 0.0f, kLongestStep);
}

}  // namespace desktop
