#pragma once
// Plays one clip at a time onto an object tree: keeps the time since the clip started and writes the
// pose for it. A looping clip wraps; any other holds its last frame once it is over.
#include <cstdint>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_pose.h"

namespace engine {

class ClipPlayer {
 public:
  // From time 0, writing the first frame at once. `frame` is the world frame the play happens in.
  void play(GameObject& root, ClipHandle clip, bool loop, uint64_t frame);
  // Moves the time on by `seconds` and writes the pose, unless the pose is final. A clip started during
  // `frame` waits for the next frame, so a play counts from the same point whoever in the frame asked.
  void advance(float seconds, uint64_t frame);

  // The scale tracks of a clip played once run `speed` times as fast while the rest keeps its time:
  // a shorter pop that leaves the clip's length, and what waits for its end, as they were.
  void hurry_scale(float speed) { scale_speed_ = speed; }

  bool started_in(uint64_t frame) const { return clip_ && started_frame_ == frame; }
  const AnimationClip* clip() const { return clip_.get(); }
  bool loop() const { return loop_; }
  float time() const { return static_cast<float>(time_); }
  bool reached_end() const { return clip_ && time_ >= clip_->length; }
  // The pose will not change again: a non-looping clip that is over.
  bool finished() const { return !clip_ || (!loop_ && reached_end()); }

 private:
  float clip_time() const;
  float scale_time() const;

  ClipHandle clip_;
  bool loop_ = false;
  double time_ = 0;  // double: a loop may run for hours
  uint64_t started_frame_ = 0;
  float scale_speed_ = 1;
  ClipPose pose_;
};

}  // namespace engine
