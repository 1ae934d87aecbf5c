#pragma once
// How each kind of reflected field is read from and written to JSON, and copied between instances.
// Only declared against the JSON type: describing a field needs no JSON parser, so that a component
// compiles without one. The reading and writing is in field_traits.cpp; the templates below go
// through the few JSON operations of `detail`.
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/data_error.h"
#include "engine/core/json_fwd.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/ref_reader.h"
#include "engine/core/ref_remap.h"
#include "engine/core/template.h"

namespace engine {

namespace detail {
// "@/Root/Child" or "@/Root/Child#type"; null for an empty handle.
void ref_to_json(const World* world, SlotId id, bool is_component, Json& out);
std::string describe_json(const Json& j);

bool json_is_null(const Json& j);
void json_set_null(Json& out);
// The text of a JSON string; null for any other value.
const std::string* json_string(const Json& j);
void json_set_string(Json& out, const std::string& text);
bool json_is_list(const Json& j);
size_t json_size(const Json& list);
const Json& json_at(const Json& list, size_t index);
void json_set_list(Json& out);
// A new null element at the end of the list.
Json& json_append(Json& list);
}  // namespace detail

template <class T, class Enable = void>
struct FieldTraits;

template <class T>
struct PlainCopy {
  static void copy(const T& from, T& to, const RefRemap&) { to = from; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
  static const char* kind() { return "bool"; }
  static void to_json(bool v, Json& out);
  static void from_json(bool& out, const Json& j, RefReader&);
};

template <>
struct FieldTraits<int> : PlainCopy<int> {
  static const char* kind() { return "int"; }
  static void to_json(int v, Json& out);
  static void from_json(int& out, const Json& j, RefReader&);
};

template <>
struct FieldTraits<float> : PlainCopy<float> {
  static const char* kind() { return "float"; }
  // A value that is not finite is written as null.
  static void to_json(float v, Json& out);
  static void from_json(float& out, const Json& j, RefReader&);
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
  static const char* kind() { return "string"; }
  static void to_json(const std::string& v, Json& out);
  static void from_json(std::string& out, const Json& j, RefReader&);
};

template <>
struct FieldTraits<Vec2> : PlainCopy<Vec2> {
  static const char* kind() { return "vec2"; }
  static void to_json(Vec2 v, Json& out);
  static void from_json(Vec2& out, const Json& j, RefReader&);
};

template <>
struct FieldTraits<Vec3> : PlainCopy<Vec3> {
  static const char* kind() { return "vec3"; }
  static void to_json(Vec3 v, Json& out);
  static void from_json(Vec3& out, const Json& j, RefReader&);
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quat> : PlainCopy<Quat> {
  static const char* kind() { return "rotation"; }
  static void to_json(Quat q, Json& out);
  static void from_json(Quat& out, const Json& j, RefReader&);
};

// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels 0 to 1.
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
  static const char* kind() { return "color"; }
  static void to_json(Color c, Json& out);
  static void from_json(Color& out, const Json& j, RefReader&);
};

// Free-form data (animation clips and the like) kept as JSON.
template <>
struct FieldTraits<Json> : PlainCopy<Json> {
  static const char* kind() { return "data"; }
  static void to_json(const Json& v, Json& out);
  static void from_json(Json& out, const Json& j, RefReader&);
};

template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr bool kComponent = !std::is_same_v<T, GameObject>;
  static const char* kind() { return kComponent ? "component ref" : "object ref"; }
  static void to_json(const Ref<T>& r, Json& out) {
    if (r) {
      detail::ref_to_json(r.world(), r.id(), kComponent, out);
    } else {
      detail::json_set_null(out);
    }
  }
  static void from_json(Ref<T>& out, const Json& j, RefReader& refs) {
    if (detail::json_is_null(j)) {
      out = Ref<T>();
      return;
    }
    const std::string* text = detail::json_string(j);
    if (!text) throw DataError("expected a reference \"@/Path\", got " + detail::describe_json(j));
    RefReader::Request request;
    request.text = *text;
    request.wants_component = kComponent;
    if constexpr (kComponent) {
      // A handle to any component accepts every one (and the cast to itself would be a null test on a reference).
      if constexpr (std::is_same_v<T, Component>) {
        request.accepts = [](const Component&) { return true; };
      } else {
        request.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
      }
    }
    request.assign = [&out](World* world, SlotId id) { out = Ref<T>(world, id); };
    refs.read_ref(std::move(request));
  }
  static void copy(const Ref<T>& from, Ref<T>& to, const RefRemap& remap) {
    if (!from) {
      to = Ref<T>();
      return;
    }
    const RefRemap::Place place =
        kComponent ? remap.component(from.world(), from.id()) : remap.object(from.world(), from.id());
    to = Ref<T>(place.world, place.id);
  }
};

template <>
struct FieldTraits<Template> {
  static const char* kind() { return "template"; }
  static void to_json(const Template& t, Json& out);
  static void from_json(Template& out, const Json& j, RefReader& refs);
  // A template is shared, never part of the copy.
  static void copy(const Template& from, Template& to, const RefRemap&) { to = from; }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static std::string kind_name() { return std::string("list<") + FieldTraits<E>::kind() + ">"; }
  static const char* kind() {
    static const std::string name = kind_name();
    return name.c_str();
  }
  static void to_json(const std::vector<E>& v, Json& out) {
    detail::json_set_list(out);
    for (const E& e : v) FieldTraits<E>::to_json(e, detail::json_append(out));
  }
  static void from_json(std::vector<E>& out, const Json& j, RefReader& refs) {
    if (!detail::json_is_list(j)) throw DataError("expected a list, got " + detail::describe_json(j));
    size_t count = detail::json_size(j);
    out.clear();
    out.resize(count);
    for (size_t i = 0; i < count; ++i) read_element(out[i], detail::json_at(j, i), i, refs);
  }
  static void read_element(E& out, const Json& j, size_t index, RefReader& refs) {
    try {
      FieldTraits<E>::from_json(out, j, refs);
    } catch (const DataError& e) {
      throw DataError("[" + std::to_string(index) + "]: " + e.what());
    }
  }
  static void copy(const std::vector<E>& from, std::vector<E>& to, const RefRemap& remap) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldTraits<E>::copy(from[i], to[i], remap);
  }
};

template <>
struct FieldTraits<std::vector<bool>> {
  static const char* kind() { return "list<bool>"; }
  static void to_json(const std::vector<bool>& v, Json& out);
  static void from_json(std::vector<bool>& out, const Json& j, RefReader& refs);
  static void copy(const std::vector<bool>& from, std::vector<bool>& to, const RefRemap&) { to = from; }
};

template <class E, size_t N>
struct FieldTraits<std::array<E, N>> {
  static const char* kind() { return FieldTraits<std::vector<E>>::kind(); }
  static void to_json(const std::array<E, N>& v, Json& out) {
    detail::json_set_list(out);
    for (const E& e : v) FieldTraits<E>::to_json(e, detail::json_append(out));
  }
  // A shorter list leaves the remaining elements as they are; a longer one is an error.
  static void from_json(std::array<E, N>& out, const Json& j, RefReader& refs) {
    if (!detail::json_is_list(j) || detail::json_size(j) > N)
      throw DataError("expected a list of at most " + std::to_string(N) + " elements, got " + detail::describe_json(j));
    for (size_t i = 0; i < detail::json_size(j); ++i)
      FieldTraits<std::vector<E>>::read_element(out[i], detail::json_at(j, i), i, refs);
  }
  static void copy(const std::array<E, N>& from, std::array<E, N>& to, const RefRemap& remap) {
    for (size_t i = 0; i < N; ++i) FieldTraits<E>::copy(from[i], to[i], remap);
  }
};

}  // namespace engine
