/*
 * Samples a track by walking from a remembered key index to the two keys around a time and
 * blending between them. The index belongs to the caller, which passes it back on the next call,
 * so sampling leaves the track itself unchanged.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

const char* track_property_name(TrackProperty property) {
  switch (property) {
    case TrackProperty::Scale: return "scale";
    case TrackProperty::Offset: return "offset";
    case TrackProperty::Rotation: return "rotation";
    case TrackProperty::Color: return "color";
    case TrackProperty::Alpha: return "alpha";
    case TrackProperty::Active: return "active";
  }
  return "?";
}

int track_value_width(TrackProperty property) {
  switch (property) {
    case TrackProperty::Scale:
    case TrackProperty::Offset:
    case TrackProperty::Rotation: return 3;
    case TrackProperty::Color: return 4;
    case TrackProperty::Alpha:
    case TrackProperty::Active: return 1;
  }
  return 1;
}

TrackValue AnimationTrack::sample(float time) const {
  size_t later = 0;
  // With no remembered index the walk starts at the front and passes each key up to `time`.
  return sample(time, later);
}

// Where upper_bound would land, walked to from `near`: keys are in time order.
size_t AnimationTrack::first_key_after(float time, size_t near) const {
  // Clamped because the remembered index may exceed this track's key count.
  size_t later = std::min(near, keys.size());
  while (later > 0 && time < keys[later - 1].time) --later;
  while (later < keys.size() && !(time < keys[later].time)) ++later;
  return later;
}

TrackValue AnimationTrack::sample(float time, size_t& later) const {
  if (keys.empty()) return {};
  later = first_key_after(time, later);
  if (later == 0) return keys.front().value;
  if (later == keys.size()) return keys.back().value;
  // A key exactly at `time` counts as passed: with keys at 0, 1 and 2, time 1 gives `later` 2 and
  // t 0, so the middle key's value comes out.
  const AnimationKey& a = keys[later - 1];
  if (property == TrackProperty::Active) return a.value;
  const AnimationKey& b = keys[later];
  float span = b.time - a.time;
  float t = span > 0 ? (time - a.time) / span : 1.0f;
  TrackValue out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
  return out;
}

}  // namespace engine
