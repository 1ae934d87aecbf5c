/*
 * Keeps a clip's clock and asks the pose to write the values for it, first at time 0 on play and
 * then on each advance.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipPlayer::play(GameObject& root, ClipHandle clip, bool loop, uint64_t frame) {
  clip_ = std::move(clip);
  // Without a length there is nothing to wrap, and clip_time would take fmod by 0.
  loop_ = loop && clip_ && clip_->length > 0;
  time_ = 0;
  started_frame_ = frame;
  if (!clip_) return;
  pose_.bind(root, *clip_);
  pose_.apply(*clip_, 0, 0);
}

void ClipPlayer::advance(float seconds, uint64_t frame) {
  if (!clip_ || frame == started_frame_ || seconds <= 0) return;
  // Read before time moves, so the step that crosses the end still writes the last frame. With
  // length 0.3, going from 0.29 to 0.31 writes the pose at 0.3; later calls only count time.
  bool pose_is_final = finished();
  time_ += seconds;
  if (pose_is_final) return;
  // A hook run by the pose may start another clip; this one has to outlive the write.
  ClipHandle playing = clip_;
  pose_.apply(*playing, clip_time(), scale_time());
}

float ClipPlayer::clip_time() const {
  if (!loop_) return static_cast<float>(std::min(time_, static_cast<double>(clip_->length)));
  return static_cast<float>(std::fmod(time_, static_cast<double>(clip_->length)));
}

float ClipPlayer::scale_time() const {
  if (loop_) return clip_time();
  // At speed 2 and length 0.4, time 0.1 reads the scale at 0.2, and from 0.2 on it holds the last
  // value.
  return static_cast<float>(std::min(time_ * scale_speed_, static_cast<double>(clip_->length)));
}

}  // namespace engine
