#pragma once
// A clip: named keyframe tracks over a length of time, each driving one property of an object or of a
// descendant named by a relative path. Clips are data; ClipPose writes them onto objects.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TrackProperty {
  Scale,     // local scale
  Offset,    // added to the local position the object had before the clip moved it
  Rotation,  // local Euler angles in degrees
  Color,     // tint of every Tintable on the target
  Alpha,     // alpha of every Tintable on the target
  Active,    // the target's own active flag; holds each key's value until the next key
};

const char* track_property_name(TrackProperty property);
// Number of floats a key of this property carries (3 for vectors, 4 for colours, 1 otherwise).
int track_value_width(TrackProperty property);

using TrackValue = std::array<float, 4>;

struct AnimationKey {
  float time = 0;
  TrackValue value{};
};

struct AnimationTrack {
  std::string target;  // "" for the animated object itself, "Glow" or "Body/Glow" for a descendant
  TrackProperty property = TrackProperty::Scale;
  std::vector<AnimationKey> keys;  // at least one, in time order

  // Linear between keys (stepped for Active); the first key's value before it, the last one's after.
  TrackValue sample(float time) const;
  // The same, with `later` the index of the first key after `time`: a player keeps it between frames,
  // so that time moving on by a frame costs a step or two instead of a search.
  TrackValue sample(float time, size_t& later) const;
  size_t first_key_after(float time, size_t near) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

// Clips never change once read, so copies of a component share them.
using ClipHandle = std::shared_ptr<const AnimationClip>;

}  // namespace engine
