/*
 * Passes keys and text on to the UI's input, recording them on the way. The public calls record
 * first and then act through a helper, while apply_key goes straight to the helpers, so a replayed
 * key is not recorded a second time.
 */
#include "driver/keyboard.h"

#include "driver/frame_recorder.h"
#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"

namespace driver {

namespace {

engine::UiInput& ui_input(engine::World& world) { return world.service<engine::UiSystem>().input(); }

void record(engine::World& world, RecordedKey::Kind kind, const std::string& value) {
  if (FrameRecorder* recorder = world.find_service<FrameRecorder>()) {
    // A key acts between frames, so it is filed under the coming one: pressed after frame 41, it
    // is recorded with 42.
    recorder->recording().keys.push_back({world.frame() + 1, kind, value});
  }
}

bool key_now(engine::World& world, const std::string& name) { return ui_input(world).key(name); }

void text_now(engine::World& world, const std::string& utf8) { ui_input(world).text(utf8); }

std::string replace_now(engine::World& world, const std::string& text) {
  engine::InputField* field = ui_input(world).focused_field();
  if (!field) return text;
  // Emptied first, so that the new text does not join the old. The field is read back afterwards
  // because it may keep less than was typed.
  field->set_text("");
  field->type(text);
  return field->text;
}

}  // namespace

bool press_key(engine::World& world, const std::string& name) {
  // Recorded before the outcome is known, so a key that nothing took is in the recording too.
  record(world, RecordedKey::Kind::Key, name);
  return key_now(world, name);
}

void type_text(engine::World& world, const std::string& utf8) {
  record(world, RecordedKey::Kind::Text, utf8);
  text_now(world, utf8);
}

std::string replace_field_text(engine::World& world, const std::string& text) {
  record(world, RecordedKey::Kind::Replace, text);
  return replace_now(world, text);
}

void apply_key(engine::World& world, const RecordedKey& key) {
  switch (key.kind) {
    case RecordedKey::Kind::Key: key_now(world, key.value); break;
    case RecordedKey::Kind::Text: text_now(world, key.value); break;
    case RecordedKey::Kind::Replace: replace_now(world, key.value); break;
  }
}

}  // namespace driver
