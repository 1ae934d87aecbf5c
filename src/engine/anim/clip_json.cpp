/*
 * Converts animation clips between JSON and their in-memory form, checking everything on the way
 * in. Reading descends from clip to track to key to value, and each level passes down a growing
 * `what` text, so that an error names the exact spot. A clip that comes back has at least one key
 * in every track, key times that never go backwards, and no key past its length. Writing relies on
 * those shapes and emits only forms that the reader accepts.
 */
#include "engine/anim/clip_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// read_property tries these in turn, so a property left out of this list cannot be read from a
// file.
constexpr TrackProperty kProperties[] = {TrackProperty::Scale, TrackProperty::Offset, TrackProperty::Rotation,
                                         TrackProperty::Color, TrackProperty::Alpha,  TrackProperty::Active};

std::string in_quotes(const std::string& text) { return "\"" + text + "\""; }

// Prints with %g so that messages show 0.3 rather than the long decimal expansion of the nearest
// float.
std::string number_text(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
  return buffer;
}

float read_number(const Json& j, const std::string& what) {
  // Checked as a double, before narrowing: a value such as 1e39 is finite here but does not fit a
  // float. The is_number test comes first because get<double> throws its own error type on other
  // JSON.
  bool usable = j.is_number() && std::isfinite(j.get<double>()) && std::fabs(j.get<double>()) <= 3.4e38;
  if (!usable) throw DataError(what + ": expected a number, got " + detail::describe_json(j));
  return j.get<float>();
}

TrackProperty read_property(const Json& j) {
  if (j.is_string()) {
    for (TrackProperty p : kProperties) {
      if (j.get<std::string>() == track_property_name(p)) return p;
    }
  }
  throw DataError("property must be one of scale, offset, rotation, color, alpha, active; got " +
                  detail::describe_json(j));
}

// Only descendants: animating a parent or a sibling from here would fight whoever owns it.
std::string read_target(const Json& j) {
  if (!j.is_string())
    throw DataError("target: expected a relative path such as \"Body/Glow\", got " + detail::describe_json(j));
  std::string path = j.get<std::string>();
  size_t start = 0;
  // The <= matters: it gives an empty path, or one ending in a slash, a last empty part to reject.
  // "Body/" yields "Body", then start equals the size of 5 and the part is "". Without a trailing
  // slash, start ends one past the size and the loop stops.
  while (start <= path.size()) {
    size_t slash = std::min(path.find('/', start), path.size());
    std::string part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..")
      throw DataError("target " + in_quotes(path) + " must name a descendant, as \"Child\" or \"Child/Grandchild\"");
    start = slash + 1;
  }
  return path;
}

// Fills the first three slots of the value; the fourth is unused for vectors and stays 0.
TrackValue read_vector(const Json& j, const std::string& what) {
  if (!j.is_array() || j.size() != 3) throw DataError(what + ": expected [x, y, z], got " + detail::describe_json(j));
  return {read_number(j[0], what), read_number(j[1], what), read_number(j[2], what), 0};
}

TrackValue read_color(const Json& j, const std::string& what) {
  Color c;
  if (j.is_string()) {
    if (!parse_html_color(j.get<std::string>().c_str(), c))
      throw DataError(what + ": not a colour: " + detail::describe_json(j));
    return {c.r, c.g, c.b, c.a};
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    throw DataError(what + ": expected \"#RRGGBB\" or [r, g, b, a], got " + detail::describe_json(j));
  // Alpha starts at 1, so a three-number colour is opaque: [1, 0, 0] becomes {1, 0, 0, 1}.
  TrackValue v{0, 0, 0, 1};
  for (size_t i = 0; i < j.size(); ++i) v[i] = read_number(j[i], what);
  return v;
}

// Packs any property into the same four floats: vectors use the first three, colours all four,
// alpha and active just the first. value_to_json has to unpack them the same way.
TrackValue read_value(TrackProperty property, const Json& j, const std::string& what) {
  switch (property) {
    case TrackProperty::Scale:
      // A single number scales all axes alike: 1.3 becomes {1.3, 1.3, 1.3, 0}.
      if (j.is_number()) {
        float s = read_number(j, what);
        return {s, s, s, 0};
      }
      return read_vector(j, what);
    case TrackProperty::Offset:
    case TrackProperty::Rotation: return read_vector(j, what);
    case TrackProperty::Color: return read_color(j, what);
    case TrackProperty::Alpha: return {read_number(j, what), 0, 0, 0};
    case TrackProperty::Active:
      if (!j.is_boolean()) throw DataError(what + ": expected true or false, got " + detail::describe_json(j));
      return {j.get<bool>() ? 1.0f : 0.0f, 0, 0, 0};
  }
  return {};
}

// Takes the property because the same JSON value means different things under different tracks: a
// bare number is fine for scale but an error for offset.
AnimationKey read_key(TrackProperty property, const Json& j, const std::string& what) {
  detail::expect_keys(j, {"time", "value"}, what);
  if (!j.contains("time") || !j.contains("value")) throw DataError(what + ": needs a time and a value");
  AnimationKey key;
  key.time = read_number(j["time"], what + ": time");
  if (key.time < 0) throw DataError(what + ": time " + detail::describe_json(j["time"]) + " is negative");
  key.value = read_value(property, j["value"], what + ": value");
  return key;
}

AnimationTrack read_track(const Json& j, const std::string& what) {
  detail::expect_keys(j, {"target", "property", "keys"}, what);
  if (!j.contains("property")) throw DataError(what + ": needs a property");
  AnimationTrack track;
  // These two helpers don't know which track they are reading, so their errors are caught and
  // thrown again with the track's place in front.
  try {
    track.property = read_property(j["property"]);
    if (j.contains("target")) track.target = read_target(j["target"]);
  } catch (const DataError& e) {
    throw DataError(what + ": " + e.what());
  }
  std::string named = what + " (" + track_property_name(track.property) + ")";
  // An empty list is refused because last_key_time and check_length call keys.back(), which needs
  // at least one key.
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    throw DataError(named + ": needs a list of at least one key");
  const Json& keys = j["keys"];
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string key_what = named + ": key " + std::to_string(i);
    track.keys.push_back(read_key(track.property, keys[i], key_what));
    // Equal times are allowed, so two keys can share a moment; only a step back in time is an
    // error.
    if (i > 0 && track.keys[i].time < track.keys[i - 1].time)
      throw DataError(key_what + ": keys must be in time order");
  }
  return track;
}

// Gives 0 for a clip without tracks. Since keys are in time order, the last key of each track is
// its latest.
float last_key_time(const AnimationClip& clip) {
  float last = 0;
  for (const AnimationTrack& t : clip.tracks) last = std::max(last, t.keys.back().time);
  return last;
}

void check_length(const AnimationClip& clip, const std::string& what) {
  // Playback of a loop wraps its time by the length, which has no meaning at 0. A clip played once
  // may have length 0.
  if (clip.loop && clip.length <= 0) throw DataError(what + ": a looping clip needs a length above 0");
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    float last = clip.tracks[i].keys.back().time;
    if (last > clip.length)
      throw DataError(what + ": track " + std::to_string(i) + " has a key at " + number_text(last) +
                      " s, past the clip's length of " + number_text(clip.length) + " s");
  }
}

// The reverse of read_value. Scale is written as three numbers even when it was read from one, and
// active goes back to a boolean, since the reader refuses a number there.
Json value_to_json(TrackProperty property, const TrackValue& v) {
  switch (property) {
    case TrackProperty::Scale:
    case TrackProperty::Offset:
    case TrackProperty::Rotation: return Json::array({v[0], v[1], v[2]});
    case TrackProperty::Color: return Json::array({v[0], v[1], v[2], v[3]});
    case TrackProperty::Alpha: return v[0];
    case TrackProperty::Active: return v[0] != 0;
  }
  return nullptr;
}

}  // namespace

namespace detail {

void expect_keys(const Json& j, std::initializer_list<const char*> allowed, const std::string& what) {
  if (!j.is_object()) throw DataError(what + ": expected an object, got " + describe_json(j));
  // Unknown keys are errors rather than ignored, so a misspelt optional key such as "lop" is
  // reported instead of quietly leaving the default.
  for (const auto& [key, value] : j.items()) {
    // An init-capture, since clang 14 (the fuzz build) cannot capture a structured binding.
    bool known = std::any_of(allowed.begin(), allowed.end(), [&key = key](const char* a) { return key == a; });
    if (!known) throw DataError(what + ": unknown key " + in_quotes(key));
  }
}

}  // namespace detail

AnimationClip read_clip(const Json& j) {
  // The name is checked before anything else because every later message quotes it.
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    throw DataError("a clip needs a name, got " + detail::describe_json(j));
  AnimationClip clip;
  clip.name = j["name"].get<std::string>();
  std::string what = "clip " + in_quotes(clip.name);
  detail::expect_keys(j, {"name", "length", "loop", "tracks"}, what);
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean())
      throw DataError(what + ": loop: expected true or false, got " + detail::describe_json(j["loop"]));
    clip.loop = j["loop"].get<bool>();
  }
  if (j.contains("tracks")) {
    const Json& tracks = j["tracks"];
    if (!tracks.is_array()) throw DataError(what + ": tracks: expected a list, got " + detail::describe_json(tracks));
    for (size_t i = 0; i < tracks.size(); ++i)
      clip.tracks.push_back(read_track(tracks[i], what + ": track " + std::to_string(i)));
  }
  // Has to come after the tracks, as a missing length is taken from their keys: tracks ending at
  // 0.15 and 0.2 give a length of 0.2. A looping clip whose keys are all at 0 therefore fails the
  // check below unless it states a length.
  if (j.contains("length")) {
    clip.length = read_number(j["length"], what + ": length");
    if (clip.length < 0) throw DataError(what + ": length " + detail::describe_json(j["length"]) + " is negative");
  } else {
    clip.length = last_key_time(clip);
  }
  check_length(clip, what);
  return clip;
}

Json clip_to_json(const AnimationClip& clip) {
  Json tracks = Json::array();
  for (const AnimationTrack& t : clip.tracks) {
    Json keys = Json::array();
    for (const AnimationKey& k : t.keys)
      keys.push_back({{"time", k.time}, {"value", value_to_json(t.property, k.value)}});
    Json track = {{"property", track_property_name(t.property)}, {"keys", std::move(keys)}};
    // Left out when empty, meaning the object itself: read_target would reject an empty string.
    if (!t.target.empty()) track["target"] = t.target;
    tracks.push_back(std::move(track));
  }
  return {{"name", clip.name}, {"length", clip.length}, {"loop", clip.loop}, {"tracks", std::move(tracks)}};
}

void FieldTraits<ClipHandle>::to_json(const ClipHandle& clip, Json& out) {
  out = clip ? clip_to_json(*clip) : Json(nullptr);
}
void FieldTraits<ClipHandle>::from_json(ClipHandle& out, const Json& j, RefReader&) {
  // The clip is read in full before `out` is assigned, so a DataError leaves the old handle in
  // place.
  out = std::make_shared<const AnimationClip>(read_clip(j));
}

}  // namespace engine
