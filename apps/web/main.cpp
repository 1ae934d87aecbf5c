// hexbastion in the browser: the page's loader starts the module, which boots the game and runs it
// from the browser's animation frames. The page's scripts call the exports below.
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>

#include "backends/web/console_analytics.h"
#include "backends/web/local_storage.h"
#include "backends/web/web_audio.h"
#include "backends/web/web_preference_store.h"
#include "driver/sound_setup.h"
#include "engine/audio/audio_service.h"
#include "engine/store/analytics.h"
#include "engine/store/preference_store.h"
#include "engine/view/screen.h"
#include "game/game.h"
#include "page.h"
#include "page_options.h"
#include "probe.h"
#include "web_game.h"

namespace {

// Lives as long as the page.
web::WebGame* the_game = nullptr;
// The page sizes the screen and its safe area before the game is made.
engine::Vec2 screen_size{720, 1280};
engine::Screen::Margins unsafe_margins;

// The sound index is packed with the scenes; the sounds are fetched from the site once the first frame
// is up, so that they never hold it back.
void install_audio() {
  std::string notice;
  std::optional<engine::SoundCatalogue> sounds = driver::read_sound_catalogue(game::asset_dir(), &notice);
  driver::prepare_audio(sounds);
  if (sounds) {
    auto backend = web::WebAudio::open(*sounds, "sounds/", &notice);
    if (backend) engine::audio().install_backend(std::move(backend));
  }
  if (!notice.empty()) web::page_log("hexbastion: " + notice);
}

void refresh() {
  if (!the_game->refresh(emscripten_get_now() / 1000.0)) emscripten_cancel_main_loop();
  static bool sound_started = false;
  if (!sound_started) {
    sound_started = true;
    install_audio();
  }
}

// What the store has to tell goes to the console; the line on progress not kept, to the page.
void install_stores() {
  auto store = std::make_unique<web::WebPreferenceStore>(std::make_unique<web::LocalStorage>());
  store->notices().listen(web::page_notice);
  engine::install_prefs(std::move(store));
  engine::install_analytics(std::make_unique<web::ConsoleAnalytics>(web::page_log));
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void hb_resize(int screen_width, int screen_height) {
  if (screen_width < 1 || screen_height < 1) return;
  screen_size = {static_cast<float>(screen_width), static_cast<float>(screen_height)};
  if (the_game) the_game->resize(screen_width, screen_height);
}

// What the phone's notch, rounded corners and home bar take off each edge, screen pixels.
EMSCRIPTEN_KEEPALIVE void hb_safe_area(float left, float right, float top, float bottom) {
  unsafe_margins = {left, right, top, bottom};
  if (the_game) the_game->set_unsafe_margins(unsafe_margins);
}

// While the page asks for the phone to be turned upright, the game holds still.
EMSCRIPTEN_KEEPALIVE void hb_hold(int on) {
  if (!the_game) return;
  on ? emscripten_pause_main_loop() : emscripten_resume_main_loop();
}

EMSCRIPTEN_KEEPALIVE void hb_pointer(int kind, float x, float y) {
  if (the_game) the_game->pointer(kind, x, y);
}

EMSCRIPTEN_KEEPALIVE void hb_key(const char* name) {
  if (the_game && name) the_game->key(name);
}

// Whether an editable text field of the game lies under the screen point.
EMSCRIPTEN_KEEPALIVE int hb_field_at(float x, float y) { return the_game && the_game->field_at(x, y) ? 1 : 0; }

// The field being edited takes `text` whole; answers what it kept, which lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* hb_replace_text(const char* text) {
  static std::string kept;
  kept = the_game && text ? the_game->replace_text(text) : "";
  return kept.c_str();
}

// The answer lives until the next question.
EMSCRIPTEN_KEEPALIVE const char* hb_probe(const char* question) {
  static std::string answer;
  engine::World* world = the_game ? the_game->shown() : nullptr;
  answer = world ? web::answer_probe(*world, question ? question : "") : "{\"error\":\"not started\"}";
  return answer.c_str();
}

// The running battle's recording as JSON text, which lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* hb_recording() {
  static std::string text;
  text = the_game ? the_game->recording_text() : "";
  return text.c_str();
}

// The name its file gets, which lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* hb_recording_name() {
  static std::string name;
  name = the_game ? the_game->recording_name() : "";
  return name.c_str();
}

// Plays the recording `text` in place of the game; answers "" or why it cannot, which lives until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* hb_play_replay(const char* text) {
  static std::string error;
  error.clear();
  if (the_game && text && !the_game->play_replay(text, &error) && error.empty()) error = "not a recording";
  return error.c_str();
}

EMSCRIPTEN_KEEPALIVE void hb_leave_replay() {
  if (the_game) the_game->leave_replay();
}

}  // extern "C"

int main(int argc, char** argv) {
  web::PageOptions options = web::parse_page_options(argc, argv);
  // The loader packs the scenes and templates under /assets.
  game::use_asset_dir("/assets");
  install_stores();
  the_game = new web::WebGame(options.seed, screen_size, unsafe_margins);
  the_game->use_device(options);
  // A replay named in the address waits for its file; the game does not start under it.
  if (!options.replay && !the_game->start(options.scene)) return 0;
  emscripten_set_main_loop(refresh, 0, false);
  return 0;
}
