#include "web_game.h"

#include <emscripten.h>

#include <cstdio>
#include <ctime>

#include "driver/frame_recorder.h"
#include "driver/keyboard.h"
#include "driver/recording.h"
#include "driver/replay_name.h"
#include "engine/core/random.h"
#include "engine/draw/drawing.h"
#include "engine/input/input.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"
#include "engine/view/device.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"
#include "game/game.h"
#include "page.h"

namespace web {

WebGame::WebGame(uint64_t seed, engine::Vec2 screen, engine::Screen::Margins unsafe)
    : seed_(seed), screen_(screen), unsafe_(unsafe) {}

void WebGame::use_device(const PageOptions& device) { reduced_motion_ = device.reduced_motion; }

bool WebGame::start(int scene) {
  try {
    if (scene < 0 && game::opening_scene() == game::kBattleScene) {
      // A new player: the guided battle at once, with the seed the menu would have handed it, so that
      // the first frame waits for no menu the player would never see.
      begin_world(engine::Random(seed_).next_u64(), game::kBattleScene);
    } else {
      begin_world(seed_, scene);
    }
    return true;
  } catch (const std::exception& problem) {
    page_fatal(problem.what());
    return false;
  }
}

void WebGame::begin_world(uint64_t seed, int scene) {
  auto world = std::make_unique<engine::World>(seed);
  driver::start_recording_services(*world);
  engine::Screen& screen = world->service<engine::Screen>();
  screen.width = screen_.x;
  screen.height = screen_.y;
  screen.unsafe = unsafe_;
  world->service<engine::ViewSettings>().reduced_motion = reduced_motion_;
  recorder_ = &driver::start_recording(*world, seed, scene);
  game::boot(*world, scene);
  scenes_seen_ = world->scenes_loaded();
  world_ = std::move(world);
  edited_ = nullptr;
}

bool WebGame::refresh(double now_seconds) {
  engine::World* world = shown();
  if (!world) return true;
  std::optional<float> step = clock_.tick(now_seconds, world->service<engine::Screen>().target_frame_rate);
  if (!step) return true;
  try {
    if (replay_) {
      replay_frame();
    } else {
      frame(*step);
    }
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
  world_->step(step);
  answer_asks();
  follow_battle_start();
  follow_page_size();
  honour_screen_requests();
  follow_text_edit();
  paint(started);
}

// A replay plays its recorded frames at the page's pace, one a frame, and says once how it ended.
void WebGame::replay_frame() {
  double started = emscripten_get_now();
  if (!replay_->over() && !replay_->step()) {
    page_replay_state(true, replay_->check().same, replay_->check().message);
  }
  paint(started);
}

void WebGame::paint(double started) {
  list_.clear();
  shown()->service<engine::Drawing>().build(list_);
  buffer_.encode(list_);
  page_paint(buffer_, emscripten_get_now() - started);
}

// A battle that the game loaded (from the menu, a retry) starts again in a fresh world with a seed of
// its own, before its first frame, so that its recording begins with it.
void WebGame::follow_battle_start() {
  if (world_->scenes_loaded() == scenes_seen_) return;
  scenes_seen_ = world_->scenes_loaded();
  if (world_->scene_index() != game::kBattleScene) return;
  const bool auto_playing = auto_play_.playing();
  if (auto_playing) auto_play_.toggle(*world_);
  begin_world(world_->random().next_u64(), game::kBattleScene);
  if (auto_playing) auto_play_.toggle(*world_);
}

// The battle's buttons for what only the page does.
void WebGame::answer_asks() {
  for (const std::string& what : engine::take_frontend_asks(*world_)) {
    if (what == "save-replay") page_save_replay();
    if (what == "open-replay") page_pick_replay();
    if (what == "auto-player") toggle_auto_player();
  }
}

void WebGame::toggle_auto_player() {
  bool playing = auto_play_.toggle(*world_);
  std::printf(playing ? "the auto-player plays; B takes play back\n" : "play is yours again\n");
}

void WebGame::follow_page_size() {
  if (world_->scene_index() == game::kBattleScene) return;
  engine::Screen& screen = world_->service<engine::Screen>();
  screen.width = screen_.x;
  screen.height = screen_.y;
  screen.unsafe = unsafe_;
}

void WebGame::honour_screen_requests() {
  engine::Screen& screen = world_->service<engine::Screen>();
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
  screen_ = {static_cast<float>(screen_width), static_cast<float>(screen_height)};
}

void WebGame::set_unsafe_margins(engine::Screen::Margins margins) { unsafe_ = margins; }

void WebGame::pointer(int kind, float x, float y) {
  if (replay_ || !world_) return;
  engine::Input& input = world_->service<engine::Input>();
  engine::Vec2 at{x, y};
  if (kind == 0) input.pointer_down(at);
  if (kind == 1) input.pointer_move(at);
  if (kind == 2) input.pointer_up(at);
}

void WebGame::follow_text_edit() {
  engine::InputField* field = world_->service<engine::UiSystem>().input().focused_field();
  if (field == edited_.get()) return;
  edited_ = field;
  page_edit_text(field != nullptr, field ? field->text : "", field ? field->character_limit : 0);
}

// As in the window: B hands play to the auto-player and takes it back, unless a text field takes it.
void WebGame::key(const std::string& name) {
  if (replay_ || !world_) return;
  engine::UiInput& ui = world_->service<engine::UiSystem>().input();
  if (name == "B" && !ui.focused_field()) {
    toggle_auto_player();
    return;
  }
  driver::press_key(*world_, name);
}

bool WebGame::field_at(float x, float y) {
  if (replay_ || !world_) return false;
  engine::UiInput& ui = world_->service<engine::UiSystem>().input();
  ui.prepare();
  engine::GameObject* target = ui.target_at({x, y});
  auto* field = target ? target->get<engine::InputField>() : nullptr;
  return field && field->editable();
}

std::string WebGame::replace_text(const std::string& text) {
  if (!world_ || replay_) return text;
  return driver::replace_field_text(*world_, text);
}

std::string WebGame::recording_text() {
  if (!recorder_) return "";
  recorder_->finish(engine::prefs());
  return driver::recording_json(recorder_->recording()).dump() + "\n";
}

std::string WebGame::recording_name() const {
  return recorder_ ? driver::replay_file_name(recorder_->recording(), std::time(nullptr)) : "";
}

bool WebGame::play_replay(const std::string& text, std::string* error) {
  // A second replay replaces the first, which puts the player's store back before the next puts it aside.
  replay_.reset();
  replay_ = PageReplay::open(text, error);
  if (!replay_) return false;
  if (auto_play_.playing()) auto_play_.toggle(*world_);
  clock_ = FrameClock();
  page_replay_state(false, true, "");
  return true;
}

void WebGame::leave_replay() { replay_.reset(); }

}  // namespace web
