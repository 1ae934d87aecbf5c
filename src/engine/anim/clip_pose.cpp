/*
 * Resolves a clip's track paths to objects once, then writes sampled values to them on each apply.
 * Bind must come first: it fills per-track lists that apply reads by the same index. The record of
 * applied offsets is kept by object instead and outlives a bind, so a new clip starts from what
 * the last one left.
 */
#include "engine/anim/clip_pose.h"

#include <algorithm>
#include <string_view>

#include "engine/core/world.h"
#include "engine/draw/tintable.h"

namespace engine {

namespace {

GameObject* find_child(const GameObject& parent, std::string_view name) {
  for (int i = 0; i < parent.child_count(); ++i) {
    GameObject* c = parent.child(i);
    // The first match in child order wins when siblings share a name.
    if (c && c->name == name) return c;
  }
  return nullptr;
}

// A view of each name in the path: a bind runs at every play, and a copy of each would cost more.
GameObject* find_descendant(GameObject& root, std::string_view path) {
  GameObject* at = &root;
  size_t start = 0;
  while (at && start < path.size()) {
    size_t slash = std::min(path.find('/', start), path.size());
    at = find_child(*at, path.substr(start, slash - start));
    start = slash + 1;
  }
  return at;
}

Vec3 as_vec3(const TrackValue& v) { return {v[0], v[1], v[2]}; }

}  // namespace

void ClipPose::bind(GameObject& root, const AnimationClip& clip) {
  // Tells an apply still running further up the stack that its lists have been replaced; its loop
  // compares this number and stops.
  ++binding_;
  targets_.clear();
  next_keys_.assign(clip.tracks.size(), 0);
  tintables_.assign(clip.tracks.size(), TintablesOf{});
  for (const AnimationTrack& track : clip.tracks) {
    // A missing target still takes a slot, keeping indices in line with the tracks.
    targets_.emplace_back(track.target.empty() ? &root : find_descendant(root, track.target));
  }
  auto gone = [](const AppliedOffset& a) { return !a.object; };
  // Only entries of destroyed objects go. Dropping a live one would make its leftover offset look
  // like part of its own position.
  offsets_.erase(std::remove_if(offsets_.begin(), offsets_.end(), gone), offsets_.end());
}

// The reference points into offsets_, so it holds only until another entry is added or removed.
Vec3& ClipPose::applied_offset(GameObject& object) {
  for (AppliedOffset& a : offsets_) {
    if (a.object == &object) return a.offset;
  }
  offsets_.push_back({ObjectRef(object), Vec3{}});
  return offsets_.back().offset;
}

void ClipPose::apply(const AnimationClip& clip, float time, float scale_time) {
  const uint64_t binding = binding_;
  for (size_t i = 0; i < clip.tracks.size() && i < targets_.size() && binding == binding_; ++i) {
    GameObject* target = targets_[i].get();
    if (!target) continue;
    const AnimationTrack& track = clip.tracks[i];
    TrackValue v = track.sample(track.property == TrackProperty::Scale ? scale_time : time, next_keys_[i]);
    Transform& t = target->transform();
    switch (track.property) {
      case TrackProperty::Scale: t.set_local_scale(as_vec3(v)); break;
      case TrackProperty::Rotation: t.set_local_euler_angles(as_vec3(v)); break;
      case TrackProperty::Offset: {
        Vec3& applied = applied_offset(*target);
        // Moves by the difference: with (0, 1, 0) applied and (0, 3, 0) due, the object rises by
        // 2, and any movement from elsewhere stays.
        t.set_local_position(t.local_position() + (as_vec3(v) - applied));
        applied = as_vec3(v);
        break;
      }
      case TrackProperty::Color:
        tintables_[i].for_each(*target, as_tintable_, [&](Tintable& x) { x.set_tint({v[0], v[1], v[2], v[3]}); });
        break;
      case TrackProperty::Alpha:
        tintables_[i].for_each(*target, as_tintable_, [&](Tintable& x) { x.set_alpha(v[0]); });
        break;
      case TrackProperty::Active: target->set_active(v[0] != 0); break;
    }
  }
}

}  // namespace engine
