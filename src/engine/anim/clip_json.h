#pragma once
// Clips as scene files write them:
//
//   {"name": "scale", "length": 0.3, "loop": false, "tracks": [
//     {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.15, "value": [1.3, 1.3, 1]}]},
//     {"target": "Body/Glow", "property": "active", "keys": [{"time": 0.2, "value": true}]}]}
//
// "length" defaults to the time of the last key; "loop" to false; "tracks" to none. Values: [x, y, z]
// for offset and rotation (degrees), a number or [x, y, z] for scale, "#RRGGBB[AA]" or [r, g, b(, a)]
// for color, a number for alpha, true or false for active. Anything else is a DataError saying what.
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/field_traits.h"

namespace engine {

AnimationClip read_clip(const Json& j);
Json clip_to_json(const AnimationClip& clip);

namespace detail {
// Throws unless `j` is an object whose keys are all among `allowed`; `what` names it in the message.
void expect_keys(const Json& j, std::initializer_list<const char*> allowed, const std::string& what);
}  // namespace detail

template <>
struct FieldTraits<ClipHandle> : PlainCopy<ClipHandle> {
  static const char* kind() { return "clip"; }
  static void to_json(const ClipHandle& clip, Json& out);
  static void from_json(ClipHandle& out, const Json& j, RefReader&);
};

}  // namespace engine
