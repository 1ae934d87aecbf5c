#pragma once
// Values a field refuses although they are of its kind: a negative radius, a view of negative width.
// A check answers why a value cannot be used, or nothing when it can; the field is written only with
// a value that passes, from a scene file or a script alike. The answer says what is allowed.
//
// A rule looks at a whole component once its file is read, for what no single value shows: a list
// left empty, two fields out of order. It names the field at fault.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/number_text.h"

namespace engine {

template <class M>
using FieldCheck = std::function<std::string(const M& value)>;

struct FieldFault {
  std::string field;
  std::string why;
};

template <class T>
using ComponentRule = std::function<std::optional<FieldFault>(const T& component)>;

namespace detail {
inline std::string bound_text(int value) { return std::to_string(value); }
inline std::string bound_text(float value) { return float_text(value); }
}  // namespace detail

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

template <class T>
FieldCheck<T> at_least(T lowest) {
  return [lowest](const T& v) { return v < lowest ? "must be at least " + detail::bound_text(lowest) : std::string(); };
}

template <class T>
FieldCheck<T> from_to(T lowest, T highest) {
  return [lowest, highest](const T& v) {
    if (v >= lowest && v <= highest) return std::string();
    return "must be from " + detail::bound_text(lowest) + " to " + detail::bound_text(highest);
  };
}

// Every entry of a list passes `check`; the answer names the first that does not.
template <class T>
FieldCheck<std::vector<T>> each(FieldCheck<T> check) {
  return [check](const std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (std::string why = check(list[i]); !why.empty()) return "entry " + std::to_string(i) + " " + why;
    }
    return std::string();
  };
}

// A list the component cannot do without: `.rule(not_empty("profs", &menu::profs))`.
template <class Owner, class List>
auto not_empty(const char* field, List Owner::*member) {
  return [field, member](const Owner& c) -> std::optional<FieldFault> {
    if (!(c.*member).empty()) return std::nullopt;
    return FieldFault{field, "must not be empty"};
  };
}

// A bound that must not fall below another field's: the slowest pace below the fastest.
template <class Owner, class T>
auto not_below(const char* field, T Owner::*member, const char* other, T Owner::*other_member) {
  return [=](const Owner& c) -> std::optional<FieldFault> {
    if (!(c.*member < c.*other_member)) return std::nullopt;
    return FieldFault{field, "must be at least " + std::string(other) + " (" + detail::bound_text(c.*other_member) +
                                 "), got " + detail::bound_text(c.*member)};
  };
}

}  // namespace engine
