#pragma once
// A recorded run: the seed, the scene opened, the store as it was before the start, every pointer event
// with the frame that took it and every key and text the keyboard gave, with a digest after each frame
// and of the world and the store at the end. Written as JSON; a recorded defeat is a bug report a player can attach.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/pointer_gestures.h"
#include "engine/view/screen.h"

namespace engine {
class PreferenceStore;
}

namespace driver {

struct RecordedEvent {
  uint64_t frame = 0;  // the frame that took it: the world's frame count during that frame
  engine::PointerStep step;
};

// A key or text from the keyboard, which acts at once, between frames: `frame` is the frame it came
// before. A key clicks the button bound to it or edits the focused field; text is typed into the focused
// field, or replaces what it holds (the page's own text box gives the field's whole text).
struct RecordedKey {
  enum class Kind { Key, Text, Replace };
  uint64_t frame = 0;
  Kind kind = Kind::Key;
  std::string value;
};

struct Recording {
  uint64_t seed = 1;
  int scene = -1;  // the build index opened; -1 the game's first scene
  nlohmann::json store = nlohmann::json::object();
  engine::Vec2 screen{720, 1280};
  engine::Screen::Margins unsafe;  // what a phone's notch and bars took off each edge; written when any did
  // The device asked for reduced motion (the browser does); a stored setting overrides it. Written when true.
  bool reduced_motion = false;
  std::vector<RecordedEvent> events;
  std::vector<RecordedKey> keys;     // written when there are any
  std::vector<float> frame_seconds;  // the real time of each frame, first frame first
  std::vector<uint64_t> digests;     // frame_digest after each frame
  uint64_t world = 0;                // world_digest at the end
  uint64_t prefs = 0;                // store_digest at the end
};

nlohmann::json recording_json(const Recording& recording);
// Nothing, with `*error` naming the member and what it should hold, for anything but a recording.
std::optional<Recording> recording_from_json(const nlohmann::json& json, std::string* error);

bool write_recording(const Recording& recording, const std::string& file, std::string* error);
std::optional<Recording> read_recording(const std::string& file, std::string* error);
// The same checks on a recording's text that came some other way (a file picked in the browser).
std::optional<Recording> parse_recording(const std::string& text, std::string* error);

// Every stored key as {"key": {"int": 3}}, and back into an emptied store.
nlohmann::json store_snapshot(const engine::PreferenceStore& store);
bool restore_store(engine::PreferenceStore& store, const nlohmann::json& snapshot, std::string* error);

}  // namespace driver
