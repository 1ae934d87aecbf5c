#pragma once
// Values a field refuses although they are of its kind: a negative radius, a view of negative width.
// A check answers why a value cannot be used, or nothing when it can; the field is written only with
// a value that passes, from a scene file or a script alike.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {

template <class M>
using FieldCheck = std::function<std::string(const M& value)>;

inline FieldCheck<float> not_negative() {
  return [](const float& v) { return v < 0 ? std::string("must not be negative") : std::string(); };
}

inline FieldCheck<float> positive() {
  return [](const float& v) { return v > 0 ? std::string() : std::string("must be above 0"); };
}

inline FieldCheck<Vec3> no_negative_part() {
  return [](const Vec3& v) {
    return v.x < 0 || v.y < 0 || v.z < 0 ? std::string("no part may be negative") : std::string();
  };
}

}  // namespace engine
