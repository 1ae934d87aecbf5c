#pragma once
// The keyboard's way into a world, the same for the window, the page, a script and a replay. A key or
// text acts at once, between frames; while a FrameRecorder runs, each is recorded with the frame it comes
// before, so that a replay gives the same keys at the same moments.
#include <string>

#include "driver/recording.h"

namespace engine {
class World;
}

namespace driver {

// Clicks the button bound to `name` ("Space", "R", "F", "Escape"), or edits the focused field; false
// when nothing took it.
bool press_key(engine::World& world, const std::string& name);
// Typed into the focused field, if it is editable.
void type_text(engine::World& world, const std::string& utf8);
// The focused field's text replaced by `text`, within its limits; answers what it kept (`text` itself
// without a field).
std::string replace_field_text(engine::World& world, const std::string& text);

// What a recorded key did, done again.
void apply_key(engine::World& world, const RecordedKey& key);

}  // namespace driver
