#pragma once
// Reflected enums are written by name in scene files: "hex", "rounded", "left".
// A type opts in by specialising EnumNames with its table of names.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/field_traits.h"

namespace engine {

template <class E>
struct EnumNames;  // static constexpr std::pair<E, const char*> kNames[] = {...};

template <class E>
const char* enum_name(E value) {
  for (const auto& [v, name] : EnumNames<E>::kNames) {
    if (v == value) return name;
  }
  return "?";
}

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>, std::void_t<decltype(EnumNames<E>::kNames)>>> : PlainCopy<E> {
  static const char* kind() { return "name"; }
  static void to_json(E v, Json& out) { detail::json_set_string(out, enum_name(v)); }
  static void from_json(E& out, const Json& j, RefReader&) {
    if (const std::string* text = detail::json_string(j)) {
      for (const auto& [v, name] : EnumNames<E>::kNames) {
        if (*text == name) {
          out = v;
          return;
        }
      }
    }
    std::string expected;
    for (const auto& [v, name] : EnumNames<E>::kNames) expected += (expected.empty() ? "" : ", ") + std::string(name);
    throw DataError("expected one of " + expected + ", got " + detail::describe_json(j));
  }
};

}  // namespace engine
