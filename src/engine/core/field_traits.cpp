/*
 * Turns field values into JSON and back, and reports unusable input as a DataError that quotes
 * what was found. The templates in the header reach the JSON library through the `detail`
 * functions here, so only this side needs its full definition. The number, vector and rotation
 * readers check first and write last, so a refused value leaves the field as it was.
 */
#include "engine/core/field_traits.h"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/quoting.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Fills `out` with exactly `count` numbers or throws, with `what` naming the wanted form. Entries
// are stored as they pass, so a bad third one throws after two are written; callers therefore hand
// in a local array and build the field afterwards.
void read_floats(float* out, size_t count, const Json& j, const char* what) {
  if (!j.is_array() || j.size() != count)
    throw DataError(std::string("expected ") + what + ", got " + detail::describe_json(j));
  for (size_t i = 0; i < count; ++i) {
    // The limit lies just under the largest float, so narrowing cannot give infinity: 1e39 is
    // refused here.
    if (!j[i].is_number() || !std::isfinite(j[i].get<double>()) || std::fabs(j[i].get<double>()) > 3.4e38)
      throw DataError(std::string("expected ") + what + ", got " + detail::describe_json(j));
    out[i] = j[i].get<float>();
  }
}

}  // namespace

namespace detail {

void ref_to_json(const World* world, SlotId id, bool is_component, Json& out) {
  // Null stays the answer when there is no world or the id finds nothing in it.
  out = nullptr;
  if (!world) return;
  if (is_component) {
    if (Component* c = world->find_component(id)) out = "@" + c->object().path() + "#" + c->type_name();
    return;
  }
  if (GameObject* o = world->find(id)) out = "@" + o->path();
}

std::string describe_json(const Json& j) { return quote_json(j, 60); }

bool json_is_null(const Json& j) { return j.is_null(); }
void json_set_null(Json& out) { out = nullptr; }
// Points into `j`, so the text is good only while that value lives unchanged.
const std::string* json_string(const Json& j) { return j.is_string() ? &j.get_ref<const std::string&>() : nullptr; }
void json_set_string(Json& out, const std::string& text) { out = text; }
bool json_is_list(const Json& j) { return j.is_array(); }
size_t json_size(const Json& list) { return list.size(); }
// The index is not checked here: it must be below json_size.
const Json& json_at(const Json& list, size_t index) { return list[index]; }
// An explicit empty array, so that a list without entries is written as [] and not as null.
void json_set_list(Json& out) { out = Json::array(); }
// The next append may move the elements, so fill the returned one before adding another.
Json& json_append(Json& list) { return list.emplace_back(); }

}  // namespace detail

void FieldTraits<bool>::to_json(bool v, Json& out) { out = v; }
void FieldTraits<bool>::from_json(bool& out, const Json& j, RefReader&) {
  if (!j.is_boolean()) throw DataError("expected true or false, got " + detail::describe_json(j));
  out = j.get<bool>();
}

void FieldTraits<int>::to_json(int v, Json& out) { out = v; }
void FieldTraits<int>::from_json(int& out, const Json& j, RefReader&) {
  // A float without a fraction passes: 3.0 reads as 3, while 3.5 is refused.
  bool whole = j.is_number_integer() || (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>());
  if (!whole) throw DataError("expected a whole number, got " + detail::describe_json(j));
  double v = j.get<double>();
  // Must come before the cast, since converting a double that the target cannot hold is undefined.
  // Infinity equals its own floor, so it gets past the whole-number test and is stopped here.
  if (v < INT_MIN || v > INT_MAX) throw DataError("number out of range: " + detail::describe_json(j));
  out = static_cast<int>(j.is_number_integer() ? j.get<long long>() : static_cast<long long>(v));
}

void FieldTraits<float>::to_json(float v, Json& out) { out = std::isfinite(v) ? Json(v) : Json(nullptr); }
void FieldTraits<float>::from_json(float& out, const Json& j, RefReader&) {
  if (!j.is_number()) throw DataError("expected a number, got " + detail::describe_json(j));
  double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > 3.4e38) throw DataError("number out of range: " + detail::describe_json(j));
  out = static_cast<float>(v);
}

void FieldTraits<std::string>::to_json(const std::string& v, Json& out) { out = v; }
void FieldTraits<std::string>::from_json(std::string& out, const Json& j, RefReader&) {
  if (!j.is_string()) throw DataError("expected a string, got " + detail::describe_json(j));
  out = j.get<std::string>();
}

void FieldTraits<Vec2>::to_json(Vec2 v, Json& out) { out = Json::array({v.x, v.y}); }
void FieldTraits<Vec2>::from_json(Vec2& out, const Json& j, RefReader&) {
  float f[2];
  read_floats(f, 2, j, "[x, y]");
  out = {f[0], f[1]};
}

void FieldTraits<Vec3>::to_json(Vec3 v, Json& out) { out = Json::array({v.x, v.y, v.z}); }
void FieldTraits<Vec3>::from_json(Vec3& out, const Json& j, RefReader&) {
  float f[3];
  read_floats(f, 3, j, "[x, y, z]");
  out = {f[0], f[1], f[2]};
}

void FieldTraits<Quat>::to_json(Quat q, Json& out) {
  Vec3 e = q.to_euler();
  out = Json::array({e.x, e.y, e.z});
}
void FieldTraits<Quat>::from_json(Quat& out, const Json& j, RefReader&) {
  float f[3];
  read_floats(f, 3, j, "Euler angles [x, y, z]");
  out = Quat::euler({f[0], f[1], f[2]});
}

void FieldTraits<Color>::to_json(Color c, Json& out) { out = Json::array({c.r, c.g, c.b, c.a}); }
void FieldTraits<Color>::from_json(Color& out, const Json& j, RefReader&) {
  if (j.is_string()) {
    if (!parse_html_color(j.get<std::string>().c_str(), out))
      throw DataError("not a colour: " + detail::describe_json(j));
    return;
  }
  // Three channels mean opaque: [1, 0, 0] becomes (1, 0, 0, 1). Any other non-string falls through
  // to the four-channel read, which throws unless it fits.
  if (j.is_array() && j.size() == 3) {
    float f[3];
    read_floats(f, 3, j, "a colour");
    out = {f[0], f[1], f[2], 1};
    return;
  }
  float f[4];
  read_floats(f, 4, j, "a colour \"#RRGGBB\" or [r, g, b, a]");
  out = {f[0], f[1], f[2], f[3]};
}

void FieldTraits<Json>::to_json(const Json& v, Json& out) { out = v; }
void FieldTraits<Json>::from_json(Json& out, const Json& j, RefReader&) { out = j; }

// An empty template becomes null, which from_json turns back into an empty one.
void FieldTraits<Template>::to_json(const Template& t, Json& out) { out = t ? Json(t.source) : Json(nullptr); }
void FieldTraits<Template>::from_json(Template& out, const Json& j, RefReader& refs) {
  if (j.is_null()) {
    out = Template();
    return;
  }
  if (!j.is_string()) throw DataError("expected a template \"$templates/name.json\", got " + detail::describe_json(j));
  out = refs.read_template(j.get<std::string>());
}

void FieldTraits<std::vector<bool>>::to_json(const std::vector<bool>& v, Json& out) {
  out = Json::array();
  for (bool b : v) out.push_back(b);
}
void FieldTraits<std::vector<bool>>::from_json(std::vector<bool>& out, const Json& j, RefReader& refs) {
  if (!j.is_array()) throw DataError("expected a list, got " + detail::describe_json(j));
  out.assign(j.size(), false);
  for (size_t i = 0; i < j.size(); ++i) {
    // A vector<bool> packs its entries and has no bool& to hand out, so each is read into a local
    // first.
    bool b = false;
    FieldTraits<bool>::from_json(b, j[i], refs);
    out[i] = b;
  }
}

}  // namespace engine
