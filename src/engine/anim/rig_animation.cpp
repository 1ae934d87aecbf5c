/*
 * Plays named clips by handing them to a ClipPlayer, which update() advances by the frame's delta
 * time. Both awake() and start() go through one helper, and played_ makes that helper do nothing
 * once any clip has been started.
 */
#include "engine/anim/rig_animation.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace engine {

void RigAnimation::describe(Describe<RigAnimation>& d) {
  d.field("animations", &RigAnimation::animations)
      .field("start_animation", &RigAnimation::start_animation)
      .field("start_loop", &RigAnimation::start_loop);
}

bool RigAnimation::set_animation(int track, const std::string& name, bool loop) {
  // A track other than 0 takes the same exit as an unknown name, before played_ or the player is
  // touched.
  const ClipHandle* clip = track == 0 ? find(name) : nullptr;
  if (!clip) return false;
  played_ = true;
  player_.play(object(), *clip, loop, world().frame());
  return true;
}

const std::string& RigAnimation::current_animation() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return player_.clip() ? player_.clip()->name : none;
}

// As for the animation controller: awake for loaded skeletons, start for ones filled in after adding.
void RigAnimation::awake() { play_start_animation_if_idle(); }
void RigAnimation::start() { play_start_animation_if_idle(); }

void RigAnimation::play_start_animation_if_idle() {
  // A name not found in awake() leaves played_ false, so start() tries again.
  if (!played_ && !start_animation.empty()) play(start_animation, start_loop);
}

void RigAnimation::update() { player_.advance(world().delta_time(), world().frame()); }

const ClipHandle* RigAnimation::find(const std::string& name) const {
  for (const ClipHandle& clip : animations) {
    if (clip && clip->name == name) return &clip;
  }
  return nullptr;
}

}  // namespace engine
