/*
 * Turns a recorded run into JSON and back, and a preference store into the "store" part of it.
 * Writing goes from recording_json() to write_recording(). Reading goes from read_recording()
 * through parse_recording() to recording_from_json(), which checks part after part and stops at
 * the first bad one with a message that names it. Frames are numbered from 1 in the file but
 * indexed from 0 in memory. The frames must be read before the events and keys, whose frame
 * numbers are checked against the count of digests.
 */
#include "driver/recording.h"

#include <cmath>

#include "driver/digest.h"
#include "engine/core/json_reading.h"
#include "engine/core/quoting.h"
#include "engine/core/world.h"
#include "engine/data/outside_file.h"
#include "engine/store/preference_store.h"

namespace driver {

using nlohmann::json;

namespace {

// 256 MB, written as a shift so that parse_recording() can shift it back for its message.
constexpr size_t kMaxBytes = size_t{256} << 20;
// What recording_json() nests deepest outside the store is an event's point: recording, list,
// event, point, four levels.
constexpr size_t kMaxDepth = 8;
// A screen of more pixels a side than any display has is not one a run was recorded on.
constexpr double kLargestScreenSide = 16384;

// The writer and read_event() both take the names from here, so the two agree on the file's words.
const char* kind_name(engine::PointerStep::Kind kind) {
  switch (kind) {
    case engine::PointerStep::Kind::Down: return "down";
    case engine::PointerStep::Kind::Up: return "up";
    case engine::PointerStep::Kind::Move: break;
  }
  return "move";
}

// An unsigned number past the int64_t range turns negative in the conversion and is refused, so
// what passes can be read as uint64_t or int64_t alike.
bool is_whole(const json& j) { return j.is_number_integer() && j.get<int64_t>() >= 0; }

// The array and its size are checked before the elements are touched; the order of the tests
// matters.
bool is_point(const json& j) {
  return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number() && std::isfinite(j[0].get<double>()) &&
         std::isfinite(j[1].get<double>());
}

engine::Vec2 point_of(const json& j) { return {j[0].get<float>(), j[1].get<float>()}; }

// Expects a number, so call it after is_point(). 1080 passes; 1080.5 and 0 do not.
bool is_screen_side(const json& j) {
  const double side = j.get<double>();
  return side >= 1 && side <= kLargestScreenSide && std::floor(side) == side;
}

// Sixteen hex digits are exactly 64 bits, so stoull cannot overflow, and the digit check before it
// rules out signs, spaces and a "0x". Capital letters are refused.
std::optional<uint64_t> digest_of(const json& j) {
  if (!j.is_string() || j.get_ref<const std::string&>().size() != 16) return std::nullopt;
  const std::string& text = j.get_ref<const std::string&>();
  if (text.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
  return std::stoull(text, nullptr, 16);
}

// Frames of the default length are left out of the file.
json frame_times(const std::vector<float>& seconds) {
  json odd = json::array();
  for (size_t i = 0; i < seconds.size(); ++i) {
    // The comparison is exact on purpose: a frame that differs at all from the default is kept. A
    // third frame of 0.25 s gives [3, 0.25], and read_frames() fills in the rest.
    if (seconds[i] != engine::World::kDefaultFrame) odd.push_back({i + 1, seconds[i]});
  }
  return odd;
}

bool read_event(const json& j, size_t index, RecordedEvent* out, std::string* error) {
  const std::string where = "events[" + std::to_string(index) + "]";
  // contains() comes before each [] because [] on a constant JSON object must not be given a key
  // that is absent.
  if (!j.is_object() || !j.contains("frame") || !is_whole(j["frame"]) || j["frame"].get<int64_t>() < 1) {
    *error = where + " needs a \"frame\": a whole number from 1";
    return false;
  }
  out->frame = j["frame"].get<uint64_t>();
  // The first name found, in the order down, move, up, decides the event. If its point is bad the
  // loop ends in the error below and does not try the other names.
  for (auto kind : {engine::PointerStep::Kind::Down, engine::PointerStep::Kind::Move, engine::PointerStep::Kind::Up}) {
    auto it = j.find(kind_name(kind));
    if (it == j.end()) continue;
    if (!is_point(*it)) break;
    out->step = {kind, point_of(*it)};
    return true;
  }
  *error = where + " needs one of \"down\", \"move\" or \"up\" with a point [x, y] of finite numbers";
  return false;
}

// A key name is short; typed text is what a field holds at most, with room to spare.
constexpr size_t kMaxKeyText = 4096;

const char* key_kind_name(RecordedKey::Kind kind) {
  switch (kind) {
    case RecordedKey::Kind::Key: return "key";
    case RecordedKey::Kind::Text: return "text";
    case RecordedKey::Kind::Replace: break;
  }
  return "replace";
}

// Works like read_event(): the first of "key", "text" and "replace" that is present decides, and a
// wrong or overlong value is an error. The limit counts bytes, not characters.
bool read_key(const json& j, size_t index, RecordedKey* out, std::string* error) {
  const std::string where = "keys[" + std::to_string(index) + "]";
  if (!j.is_object() || !j.contains("frame") || !is_whole(j["frame"]) || j["frame"].get<int64_t>() < 1) {
    *error = where + " needs a \"frame\": a whole number from 1";
    return false;
  }
  out->frame = j["frame"].get<uint64_t>();
  for (auto kind : {RecordedKey::Kind::Key, RecordedKey::Kind::Text, RecordedKey::Kind::Replace}) {
    auto it = j.find(key_kind_name(kind));
    if (it == j.end()) continue;
    if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxKeyText) break;
    out->kind = kind;
    out->value = it->get<std::string>();
    return true;
  }
  *error = where + " needs one of \"key\", \"text\" or \"replace\" with a text of at most " +
           std::to_string(kMaxKeyText) + " bytes";
  return false;
}

// Optional: recordings in which nobody used the keyboard leave it out.
bool read_keys(const json& j, Recording* r, std::string* error) {
  if (!j.contains("keys")) return true;
  if (!j["keys"].is_array()) {
    *error = "\"keys\" must be a list of the keys and text the keyboard gave";
    return false;
  }
  const json& keys = j["keys"];
  // With 100 frames recorded a key may name frame 101, while an event may name 100 at most. Keys
  // of the same frame are accepted and keep the order of the file.
  for (size_t i = 0; i < keys.size(); ++i) {
    RecordedKey k;
    if (!read_key(keys[i], i, &k, error)) return false;
    // A key may come after the last frame: it still acted on the world and the store the end's digests took.
    if (k.frame > r->digests.size() + 1 || (!r->keys.empty() && k.frame < r->keys.back().frame)) {
      *error = "keys[" + std::to_string(i) + "] names frame " + std::to_string(k.frame) +
               ", out of order or past the frames recorded";
      return false;
    }
    r->keys.push_back(std::move(k));
  }
  return true;
}

// Fills digests and frame_seconds with one entry a frame each, so that the same index means the
// same frame in both.
bool read_frames(const json& j, Recording* r, std::string* error) {
  if (!j.contains("frames") || !is_whole(j["frames"])) {
    *error = "\"frames\" must be a whole number, the frames recorded";
    return false;
  }
  const uint64_t frames = j["frames"].get<uint64_t>();
  // The count must match the list, because later checks use the number of digests as the number of
  // frames.
  if (!j.contains("digests") || !j["digests"].is_array() || j["digests"].size() != frames) {
    *error = "\"digests\" must hold one digest a frame (" + std::to_string(frames) + ")";
    return false;
  }
  for (const json& d : j["digests"]) {
    std::optional<uint64_t> digest = digest_of(d);
    if (!digest) {
      *error = "\"digests\" holds " + engine::quote_json(d) + ", not sixteen hex digits";
      return false;
    }
    r->digests.push_back(*digest);
  }
  if (!j.contains("frame_times") || !j["frame_times"].is_array()) {
    *error = "\"frame_times\" must be a list of [frame, seconds], empty when every frame took 1/60 s";
    return false;
  }
  // Each frame starts at the default length and the listed ones are then overwritten. The count
  // has been matched to the digests by now, so the memory asked for stays in proportion to the
  // file.
  r->frame_seconds.assign(frames, engine::World::kDefaultFrame);
  for (const json& odd : j["frame_times"]) {
    // Shape and types are tested before any value is read. Frame 0 is refused because the index
    // below is the frame less one. Writing !(x >= 0) instead of x < 0 also turns away a NaN.
    if (!odd.is_array() || odd.size() != 2 || !is_whole(odd[0]) || !odd[1].is_number() || odd[0].get<uint64_t>() < 1 ||
        odd[0].get<uint64_t>() > frames || !(odd[1].get<double>() >= 0) || !std::isfinite(odd[1].get<double>())) {
      *error = "\"frame_times\" holds " + engine::quote_json(odd) + ", not [frame, seconds] of a recorded frame";
      return false;
    }
    r->frame_seconds[odd[0].get<uint64_t>() - 1] = odd[1].get<float>();
  }
  return true;
}

// Tells recording_json() whether to write "unsafe" at all; one side other than 0 is enough for all
// four to be written.
bool has_margins(const engine::Screen::Margins& m) {
  return m.left != 0 || m.right != 0 || m.top != 0 || m.bottom != 0;
}

// Optional: recordings of screens without a cut-out leave it out.
bool read_margins(const json& j, Recording* r, std::string* error) {
  if (!j.contains("unsafe")) return true;
  const json& m = j["unsafe"];
  bool whole = m.is_array() && m.size() == 4;
  // `whole` in the loop condition keeps m from being indexed when it is not a list of four, and
  // stops at the first bad side.
  for (size_t i = 0; whole && i < 4; ++i) {
    whole = m[i].is_number() && m[i].get<double>() >= 0 && m[i].get<double>() <= kLargestScreenSide;
  }
  if (!whole) {
    *error = "\"unsafe\" must be [left, right, top, bottom], pixels from 0 to 16384";
    return false;
  }
  // The order left, right, top, bottom is the one recording_json() writes; change both together.
  r->unsafe = {m[0].get<float>(), m[1].get<float>(), m[2].get<float>(), m[3].get<float>()};
  return true;
}

// Optional: recordings of devices that asked for full motion leave it out.
bool read_device_motion(const json& j, Recording* r, std::string* error) {
  if (!j.contains("reduced_motion")) return true;
  if (!j["reduced_motion"].is_boolean()) {
    *error = "\"reduced_motion\" must be true or false, whether the device asked for reduced motion";
    return false;
  }
  r->reduced_motion = j["reduced_motion"].get<bool>();
  return true;
}

}  // namespace

// The parts left out when they have nothing to say ("unsafe", "keys", "reduced_motion") are those
// the reader treats as optional. The others are written even when empty, since the reader demands
// them.
json recording_json(const Recording& r) {
  json events = json::array();
  for (const RecordedEvent& e : r.events) {
    events.push_back({{"frame", e.frame}, {kind_name(e.step.kind), {e.step.at.x, e.step.at.y}}});
  }
  json digests = json::array();
  for (uint64_t d : r.digests) digests.push_back(digest_text(d));
  json out = {{"seed", r.seed},
              {"scene", r.scene},
              {"store", r.store},
              {"screen", {r.screen.x, r.screen.y}},
              {"frames", r.digests.size()},
              {"frame_times", frame_times(r.frame_seconds)},
              {"events", events},
              {"digests", digests},
              {"world", digest_text(r.world)},
              {"prefs", digest_text(r.prefs)}};
  if (has_margins(r.unsafe)) out["unsafe"] = {r.unsafe.left, r.unsafe.right, r.unsafe.top, r.unsafe.bottom};
  if (!r.keys.empty()) {
    json keys = json::array();
    for (const RecordedKey& k : r.keys) keys.push_back({{"frame", k.frame}, {key_kind_name(k.kind), k.value}});
    out["keys"] = keys;
  }
  if (r.reduced_motion) out["reduced_motion"] = true;
  return out;
}

// Nothing of a half-read recording gets out: `r` is returned only after the last check.
std::optional<Recording> recording_from_json(const json& j, std::string* error) {
  Recording r;
  if (!j.is_object()) {
    *error = "a recording is a JSON object";
    return std::nullopt;
  }
  // The unsigned test comes first so that a seed above the int64_t range, which is_whole()
  // refuses, is still accepted.
  if (!j.contains("seed") || !(j["seed"].is_number_unsigned() || is_whole(j["seed"]))) {
    *error = "\"seed\" must be a whole number from 0";
    return std::nullopt;
  }
  r.seed = j["seed"].get<uint64_t>();
  if (!j.contains("scene") || !j["scene"].is_number_integer() || j["scene"].get<int64_t>() < -1 ||
      j["scene"].get<int64_t>() > 99) {
    *error = "\"scene\" must be a build index, or -1 for the first scene";
    return std::nullopt;
  }
  r.scene = j["scene"].get<int>();
  if (!j.contains("store") || !j["store"].is_object()) {
    *error = "\"store\" must be an object of stored keys";
    return std::nullopt;
  }
  // Only the outer object was checked. The entries in it are checked by restore_store(), when they
  // are put into a store.
  r.store = j["store"];
  // is_point() has to come first: it proves that there are two numbers for is_screen_side() to
  // read.
  if (!j.contains("screen") || !is_point(j["screen"]) || !is_screen_side(j["screen"][0]) ||
      !is_screen_side(j["screen"][1])) {
    *error = "\"screen\" must be [width, height] in whole pixels from 1 to 16384";
    return std::nullopt;
  }
  r.screen = point_of(j["screen"]);
  if (!read_margins(j, &r, error)) return std::nullopt;
  if (!read_device_motion(j, &r, error)) return std::nullopt;
  // Sets r.digests, which the frame limits of the events below and of read_keys() rest on.
  if (!read_frames(j, &r, error)) return std::nullopt;
  // A recording without its events would replay as a run in which nobody touched the screen.
  if (!j.contains("events") || !j["events"].is_array()) {
    *error = "\"events\" must be a list of the pointer events, empty when there were none";
    return std::nullopt;
  }
  const json& events = j["events"];
  for (size_t i = 0; i < events.size(); ++i) {
    RecordedEvent e;
    if (!read_event(events[i], i, &e, error)) return std::nullopt;
    // Frames may repeat but not go back: 3, 3, 7 passes and 3, 7, 5 is refused at the 5.
    if (e.frame > r.digests.size() || (!r.events.empty() && e.frame < r.events.back().frame)) {
      *error = "events[" + std::to_string(i) + "] names frame " + std::to_string(e.frame) +
               ", out of order or past the frames recorded";
      return std::nullopt;
    }
    r.events.push_back(e);
  }
  if (!read_keys(j, &r, error)) return std::nullopt;
  // A missing digest and a malformed one both end as nullopt and share one message.
  std::optional<uint64_t> world = j.contains("world") ? digest_of(j["world"]) : std::nullopt;
  std::optional<uint64_t> prefs = j.contains("prefs") ? digest_of(j["prefs"]) : std::nullopt;
  if (!world || !prefs) {
    *error = "\"world\" and \"prefs\" must be digests of sixteen hex digits";
    return std::nullopt;
  }
  r.world = *world;
  r.prefs = *prefs;
  return r;
}

bool write_recording(const Recording& recording, const std::string& file, std::string* error) {
  std::string why;
  if (!engine::write_outside_file(file, recording_json(recording).dump() + "\n", &why)) {
    *error = "cannot write the recording " + engine::quote_text(file) + ": " + why;
    return false;
  }
  return true;
}

// `why` serves the file's failure and the parser's in turn; the file name is put in front of
// either.
std::optional<Recording> read_recording(const std::string& file, std::string* error) {
  std::string why;
  std::optional<std::string> text = engine::read_outside_file(file, kMaxBytes, &why);
  if (!text) {
    *error = "cannot read the recording " + engine::quote_text(file) + ": " + why;
    return std::nullopt;
  }
  auto recording = parse_recording(*text, &why);
  if (!recording) *error = engine::quote_text(file) + ": " + why;
  return recording;
}

// The size is checked here too, because text can be handed in without passing through
// read_recording().
std::optional<Recording> parse_recording(const std::string& text, std::string* error) {
  if (text.size() > kMaxBytes) {
    *error = "a recording holds at most " + std::to_string(kMaxBytes >> 20) + " MB";
    return std::nullopt;
  }
  engine::JsonProblem problem;
  std::optional<json> value = engine::read_json(text, kMaxDepth, &problem);
  if (!value) {
    *error = problem.message;
    return std::nullopt;
  }
  return recording_from_json(*value, error);
}

// Each value is wrapped in the name of its kind, such as {"gem": {"int": 10}}, so that a float of
// 10 comes back as a float and not as an int.
json store_snapshot(const engine::PreferenceStore& store) {
  json snapshot = json::object();
  for (const engine::PreferenceStore::Entry& e : store.entries()) {
    switch (e.kind) {
      case engine::ValueKind::Int: snapshot[e.key] = {{"int", store.get_int(e.key)}}; break;
      case engine::ValueKind::Float: snapshot[e.key] = {{"float", store.get_float(e.key)}}; break;
      case engine::ValueKind::String: snapshot[e.key] = {{"string", store.get_string(e.key)}}; break;
    }
  }
  return snapshot;
}

// Writes entry by entry: those before a bad one stay written, and keys the snapshot does not name
// are left as they are. To get exactly the recorded state, begin with an empty store.
bool restore_store(engine::PreferenceStore& store, const json& snapshot, std::string* error) {
  for (auto it = snapshot.begin(); it != snapshot.end(); ++it) {
    const json& v = it.value();
    // The size of 1 rules out an entry that names two kinds at once. The range is checked in 64
    // bits before the value is narrowed to int.
    if (v.is_object() && v.size() == 1 && v.contains("int") && v["int"].is_number_integer() &&
        v["int"].get<int64_t>() >= INT32_MIN && v["int"].get<int64_t>() <= INT32_MAX) {
      store.set_int(it.key(), v["int"].get<int>());
    } else if (v.is_object() && v.size() == 1 && v.contains("float") && v["float"].is_number() &&
               std::isfinite(v["float"].get<double>())) {
      // A whole number is accepted here, since the kind comes from the name "float" and not from
      // how the number is written.
      store.set_float(it.key(), v["float"].get<float>());
    } else if (v.is_object() && v.size() == 1 && v.contains("string") && v["string"].is_string()) {
      store.set_string(it.key(), v["string"].get<std::string>());
    } else {
      *error = "\"store\" key " + engine::quote_text(it.key()) + " holds " + engine::quote_json(v) +
               ", not {\"int\": N}, {\"float\": X} or {\"string\": S}";
      return false;
    }
  }
  return true;
}

}  // namespace driver
