#include "platform/skeleton_animation.h"

#include "platform/world.h"

namespace platform {

void SkeletonAnimation::describe(Describe<SkeletonAnimation>& d) {
  d.field("animations", &SkeletonAnimation::animations)
      .field("start_animation", &SkeletonAnimation::start_animation)
      .field("start_loop", &SkeletonAnimation::start_loop);
}

bool SkeletonAnimation::set_animation(int track, const std::string& name, bool loop) {
  const ClipHandle* clip = track == 0 ? find(name) : nullptr;
  if (!clip) return false;
  played_ = true;
  player_.play(object(), *clip, loop, world().frame());
  return true;
}

const std::string& SkeletonAnimation::current_animation() const {
  static const std::string none;
  return player_.clip() ? player_.clip()->name : none;
}

// As for the animation controller: awake for loaded skeletons, start for ones filled in after adding.
void SkeletonAnimation::awake() { play_start_animation_if_idle(); }
void SkeletonAnimation::start() { play_start_animation_if_idle(); }

void SkeletonAnimation::play_start_animation_if_idle() {
  if (!played_ && !start_animation.empty()) play(start_animation, start_loop);
}

void SkeletonAnimation::update() { player_.advance(world().delta_time(), world().frame()); }

const ClipHandle* SkeletonAnimation::find(const std::string& name) const {
  for (const ClipHandle& clip : animations) {
    if (clip && clip->name == name) return &clip;
  }
  return nullptr;
}

}  // namespace platform
