#pragma once
// How each kind of reflected field is read from and written to JSON, and copied between instances.
#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/data_error.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/ref_reader.h"
#include "engine/core/ref_remap.h"
#include "engine/core/template.h"

namespace engine {

using Json = nlohmann::json;

namespace detail {
// "@/Root/Child" or "@/Root/Child#type"; null for an empty handle.
Json ref_to_json(const World* world, SlotId id, bool is_component);
std::string describe_json(const Json& j);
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
  static Json to_json(bool v) { return v; }
  static void from_json(bool& out, const Json& j, RefReader&) {
    if (!j.is_boolean()) throw DataError("expected true or false, got " + detail::describe_json(j));
    out = j.get<bool>();
  }
};

template <>
struct FieldTraits<int> : PlainCopy<int> {
  static const char* kind() { return "int"; }
  static Json to_json(int v) { return v; }
  static void from_json(int& out, const Json& j, RefReader&) {
    bool whole = j.is_number_integer() || (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>());
    if (!whole) throw DataError("expected a whole number, got " + detail::describe_json(j));
    double v = j.get<double>();
    if (v < INT_MIN || v > INT_MAX) throw DataError("number out of range: " + detail::describe_json(j));
    out = static_cast<int>(j.is_number_integer() ? j.get<long long>() : static_cast<long long>(v));
  }
};

template <>
struct FieldTraits<float> : PlainCopy<float> {
  static const char* kind() { return "float"; }
  static Json to_json(float v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
  static void from_json(float& out, const Json& j, RefReader&) {
    if (!j.is_number()) throw DataError("expected a number, got " + detail::describe_json(j));
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38) throw DataError("number out of range: " + detail::describe_json(j));
    out = static_cast<float>(v);
  }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
  static const char* kind() { return "string"; }
  static Json to_json(const std::string& v) { return v; }
  static void from_json(std::string& out, const Json& j, RefReader&) {
    if (!j.is_string()) throw DataError("expected a string, got " + detail::describe_json(j));
    out = j.get<std::string>();
  }
};

namespace detail {
inline void read_floats(float* out, size_t count, const Json& j, const char* what) {
  if (!j.is_array() || j.size() != count)
    throw DataError(std::string("expected ") + what + ", got " + describe_json(j));
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number() || !std::isfinite(j[i].get<double>()) || std::fabs(j[i].get<double>()) > 3.4e38)
      throw DataError(std::string("expected ") + what + ", got " + describe_json(j));
    out[i] = j[i].get<float>();
  }
}
}  // namespace detail

template <>
struct FieldTraits<Vec2> : PlainCopy<Vec2> {
  static const char* kind() { return "vec2"; }
  static Json to_json(Vec2 v) { return Json::array({v.x, v.y}); }
  static void from_json(Vec2& out, const Json& j, RefReader&) {
    float f[2];
    detail::read_floats(f, 2, j, "[x, y]");
    out = {f[0], f[1]};
  }
};

template <>
struct FieldTraits<Vec3> : PlainCopy<Vec3> {
  static const char* kind() { return "vec3"; }
  static Json to_json(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
  static void from_json(Vec3& out, const Json& j, RefReader&) {
    float f[3];
    detail::read_floats(f, 3, j, "[x, y, z]");
    out = {f[0], f[1], f[2]};
  }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quat> : PlainCopy<Quat> {
  static const char* kind() { return "rotation"; }
  static Json to_json(Quat q) {
    Vec3 e = q.to_euler();
    return Json::array({e.x, e.y, e.z});
  }
  static void from_json(Quat& out, const Json& j, RefReader&) {
    float f[3];
    detail::read_floats(f, 3, j, "Euler angles [x, y, z]");
    out = Quat::euler({f[0], f[1], f[2]});
  }
};

// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels 0 to 1.
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
  static const char* kind() { return "color"; }
  static Json to_json(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
  static void from_json(Color& out, const Json& j, RefReader&) {
    if (j.is_string()) {
      if (!parse_html_color(j.get<std::string>().c_str(), out))
        throw DataError("not a colour: " + detail::describe_json(j));
      return;
    }
    if (j.is_array() && j.size() == 3) {
      float f[3];
      detail::read_floats(f, 3, j, "a colour");
      out = {f[0], f[1], f[2], 1};
      return;
    }
    float f[4];
    detail::read_floats(f, 4, j, "a colour \"#RRGGBB\" or [r, g, b, a]");
    out = {f[0], f[1], f[2], f[3]};
  }
};

// Free-form data (animation clips and the like) kept as JSON.
template <>
struct FieldTraits<Json> : PlainCopy<Json> {
  static const char* kind() { return "data"; }
  static Json to_json(const Json& v) { return v; }
  static void from_json(Json& out, const Json& j, RefReader&) { out = j; }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr bool kComponent = !std::is_same_v<T, GameObject>;
  static const char* kind() { return kComponent ? "component ref" : "object ref"; }
  static Json to_json(const Ref<T>& r) {
    return r ? detail::ref_to_json(r.world(), r.id(), kComponent) : Json(nullptr);
  }
  static void from_json(Ref<T>& out, const Json& j, RefReader& refs) {
    if (j.is_null()) {
      out = Ref<T>();
      return;
    }
    if (!j.is_string()) throw DataError("expected a reference \"@/Path\", got " + detail::describe_json(j));
    RefReader::Request request;
    request.text = j.get<std::string>();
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
    to = Ref<T>(from.world(), kComponent ? remap.component(from.id()) : remap.object(from.id()));
  }
};

template <>
struct FieldTraits<Template> {
  static const char* kind() { return "template"; }
  static Json to_json(const Template& t) { return t ? Json(t.source) : Json(nullptr); }
  static void from_json(Template& out, const Json& j, RefReader& refs) {
    if (j.is_null()) {
      out = Template();
      return;
    }
    if (!j.is_string())
      throw DataError("expected a template \"$templates/name.json\", got " + detail::describe_json(j));
    out = refs.read_template(j.get<std::string>());
  }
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
  static Json to_json(const std::vector<E>& v) {
    Json out = Json::array();
    for (const E& e : v) out.push_back(FieldTraits<E>::to_json(e));
    return out;
  }
  static void from_json(std::vector<E>& out, const Json& j, RefReader& refs) {
    if (!j.is_array()) throw DataError("expected a list, got " + detail::describe_json(j));
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) read_element(out[i], j[i], i, refs);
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
  static Json to_json(const std::vector<bool>& v) {
    Json out = Json::array();
    for (bool b : v) out.push_back(b);
    return out;
  }
  static void from_json(std::vector<bool>& out, const Json& j, RefReader& refs) {
    if (!j.is_array()) throw DataError("expected a list, got " + detail::describe_json(j));
    out.assign(j.size(), false);
    for (size_t i = 0; i < j.size(); ++i) {
      bool b = false;
      FieldTraits<bool>::from_json(b, j[i], refs);
      out[i] = b;
    }
  }
  static void copy(const std::vector<bool>& from, std::vector<bool>& to, const RefRemap&) { to = from; }
};

template <class E, size_t N>
struct FieldTraits<std::array<E, N>> {
  static const char* kind() { return FieldTraits<std::vector<E>>::kind(); }
  static Json to_json(const std::array<E, N>& v) {
    Json out = Json::array();
    for (const E& e : v) out.push_back(FieldTraits<E>::to_json(e));
    return out;
  }
  // A shorter list leaves the remaining elements as they are; a longer one is an error.
  static void from_json(std::array<E, N>& out, const Json& j, RefReader& refs) {
    if (!j.is_array() || j.size() > N)
      throw DataError("expected a list of at most " + std::to_string(N) + " elements, got " + detail::describe_json(j));
    for (size_t i = 0; i < j.size(); ++i) FieldTraits<std::vector<E>>::read_element(out[i], j[i], i, refs);
  }
  static void copy(const std::array<E, N>& from, std::array<E, N>& to, const RefRemap& remap) {
    for (size_t i = 0; i < N; ++i) FieldTraits<E>::copy(from[i], to[i], remap);
  }
};

}  // namespace engine
