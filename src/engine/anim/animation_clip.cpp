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
  if (keys.empty()) return {};
  auto later =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& key) { return t < key.time; });
  if (later == keys.begin()) return keys.front().value;
  if (later == keys.end()) return keys.back().value;
  const AnimationKey& a = *(later - 1);
  if (property == TrackProperty::Active) return a.value;
  const AnimationKey& b = *later;
  float span = b.time - a.time;
  float t = span > 0 ? (time - a.time) / span : 1.0f;
  TrackValue out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
  return out;
}

}  // namespace engine
