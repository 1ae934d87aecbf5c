#pragma once
// Writes a clip's values at a point in time onto an object and the descendants its tracks name.
// Offsets are written as the change since the previous write, so code that moves the object while a
// clip plays keeps its movement.
#include <cstdint>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/tintables_of.h"
#include "engine/core/interface_cast.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/draw/tintable.h"

namespace engine {

class ClipPose {
 public:
  // Finds the clip's targets under `root`, inactive ones included; a track whose target is missing is skipped.
  void bind(GameObject& root, const AnimationClip& clip);
  // `clip` must be the one last bound. Scale tracks are read at `scale_time`, which a hurried pop
  // runs ahead of the rest of the clip.
  void apply(const AnimationClip& clip, float time, float scale_time);

 private:
  struct AppliedOffset {
    ObjectRef object;
    Vec3 offset;
  };
  Vec3& applied_offset(GameObject& object);

  std::vector<ObjectRef> targets_;      // by track index
  std::vector<size_t> next_keys_;       // by track index: the key after the last time written
  std::vector<TintablesOf> tintables_;  // by track index, for colour and alpha tracks
  std::vector<AppliedOffset> offsets_;
  // An active track can run hooks that start another clip here; the older write then stops.
  uint64_t binding_ = 0;
  InterfaceCast<Tintable> as_tintable_;
};

}  // namespace engine
