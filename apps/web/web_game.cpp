#include "web_game.h"

#include <emscripten.h>

#include <cstdio>

#include "engine/draw/drawing.h"
#include "engine/input/input.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"
#include "game/game.h"
#include "page.h"

namespace web {

WebGame::WebGame(uint64_t seed) : world_(seed) {}

void WebGame::use_device(const PageOptions& device) {
  world_.service<engine::ViewSettings>().reduced_motion = device.reduced_motion;
}

bool WebGame::start(int scene) {
  try {
    game::boot(world_, scene);
    return true;
  } catch (const std::exception& problem) {
    page_fatal(problem.what());
    return false;
  }
}

bool WebGame::refresh(double now_seconds) {
  std::optional<float> step = clock_.tick(now_seconds, world_.service<engine::Screen>().target_frame_rate);
  if (!step) return true;
  try {
    frame(*step);
    return true;
  } catch (const std::exception& problem) {
    // A scene change to bad data: the same stop as the desktop's, with the message on the page.
    page_fatal(problem.what());
    return false;
  }
}

void WebGame::frame(float step) {
  double started = emscripten_get_now();
  auto_play_.act();
  world_.step(step);
  honour_screen_requests();
  follow_text_edit();
  list_.clear();
  world_.service<engine::Drawing>().build(list_);
  buffer_.encode(list_);
  page_paint(buffer_, emscripten_get_now() - started);
}

void WebGame::honour_screen_requests() {
  engine::Screen& screen = world_.service<engine::Screen>();
  if (int buzz = screen.take_vibration()) page_vibrate(buzz);
  bool keep_awake = screen.keep_awake;
  if (keep_awake != keeping_awake_) {
    keeping_awake_ = keep_awake;
    page_keep_awake(keep_awake);
  }
  if (const std::string& status = engine::prefs().status(); status != saving_status_) {
    saving_status_ = status;
    page_saving_status(status);
  }
}

void WebGame::resize(int screen_width, int screen_height) {
  if (screen_width < 1 || screen_height < 1) return;
  engine::Screen& screen = world_.service<engine::Screen>();
  screen.width = static_cast<float>(screen_width);
  screen.height = static_cast<float>(screen_height);
}

void WebGame::set_unsafe_margins(engine::Screen::Margins margins) { world_.service<engine::Screen>().unsafe = margins; }

void WebGame::pointer(int kind, float x, float y) {
  engine::Input& input = world_.service<engine::Input>();
  engine::Vec2 at{x, y};
  if (kind == 0) input.pointer_down(at);
  if (kind == 1) input.pointer_move(at);
  if (kind == 2) input.pointer_up(at);
}

void WebGame::follow_text_edit() {
  engine::InputField* field = world_.service<engine::UiSystem>().input().focused_field();
  if (field == edited_.get()) return;
  edited_ = field;
  page_edit_text(field != nullptr, field ? field->text : "", field ? field->character_limit : 0);
}

// As in the window: B hands play to the auto-player and takes it back, unless a text field takes it.
void WebGame::key(const std::string& name) {
  engine::UiInput& ui = world_.service<engine::UiSystem>().input();
  if (name == "B" && !ui.focused_field()) {
    bool playing = auto_play_.toggle(world_);
    std::printf(playing ? "the auto-player plays; B takes play back\n" : "play is yours again\n");
    return;
  }
  ui.key(name);
}

bool WebGame::field_at(float x, float y) {
  engine::UiInput& ui = world_.service<engine::UiSystem>().input();
  ui.prepare();
  engine::GameObject* target = ui.target_at({x, y});
  auto* field = target ? target->get<engine::InputField>() : nullptr;
  return field && field->editable();
}

std::string WebGame::replace_text(const std::string& text) {
  engine::InputField* field = world_.service<engine::UiSystem>().input().focused_field();
  if (!field) return text;
  field->set_text("");
  field->type(text);
  return field->text;
}

}  // namespace web
