#pragma once
// The desktop's frame rules for a loop that the browser calls once per display refresh: a frame is due
// when the game's target rate says so (60 a second by default), and it steps the game by the real time
// since the previous frame, capped at 0.1 s however long the page was stalled or hidden.
#include <optional>

namespace web {

class FrameClock {
 public:
  static constexpr int kDefaultRate = 60;
  static constexpr float kLongestStep = 0.1f;
  static constexpr float kFirstStep = 1.0f / 60.0f;

  // Called at each display refresh with the time in seconds. Answers the step to run now, or nothing
  // when the refresh comes before the next frame is due (a display faster than the target rate).
  std::optional<float> tick(double now, int target_rate);

 private:
  bool started_ = false;
  double previous_ = 0;
  double deadline_ = 0;
};

}  // namespace web
