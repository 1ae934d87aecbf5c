#include "game_window.h"

#include <cstdio>
#include <ctime>

#include "backends/sdl/offscreen.h"
#include "data_dir.h"
#include "driver/frame_recorder.h"
#include "driver/keyboard.h"
#include "driver/replay_name.h"
#include "driver/screenshot.h"
#include "engine/core/world.h"
#include "engine/draw/drawing.h"
#include "engine/input/input.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_system.h"
#include "engine/view/device.h"
#include "engine/view/screen.h"
#include "frame_pacer.h"
#include "game/game.h"

namespace desktop {

namespace {
constexpr float kScreenWidth = 720;
constexpr float kScreenHeight = 1280;
}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(engine::World& world, hb::Fonts& fonts, std::string* error) {
  hb::WindowPtr window(SDL_CreateWindow("Hex Bastion", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                                        kDefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  hb::RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    *error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<GameWindow>(new GameWindow(world, fonts, std::move(window), std::move(renderer)));
}

GameWindow::GameWindow(engine::World& world, hb::Fonts& fonts, hb::WindowPtr window, hb::RendererPtr renderer)
    : world_(world),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      painter_(*renderer_, fonts, driver::icon_folder(game::asset_dir())),
      pointer_(world.service<engine::Input>()) {
  update_geometry();
}

void GameWindow::update_geometry() {
  SDL_GetWindowSize(window_.get(), &geometry_.window_width, &geometry_.window_height);
  SDL_GetRendererOutputSize(renderer_.get(), &geometry_.drawable_width, &geometry_.drawable_height);
  // A window taller than 9:16 gives the game its whole height, as a phone does; a wider one keeps a 9:16
  // column. Either at the window's own pixel density.
  int width = 0, height = 0;
  hb::game_screen(kScreenWidth, kScreenHeight, geometry_.drawable_width, geometry_.drawable_height, width, height);
  engine::Screen& screen = world_.service<engine::Screen>();
  screen.width = replay_screen_ ? replay_screen_->x : static_cast<float>(width);
  screen.height = replay_screen_ ? replay_screen_->y : static_cast<float>(height);
  geometry_.letterbox = hb::Letterbox(screen.width, screen.height, geometry_.drawable_width, geometry_.drawable_height);
}

void GameWindow::honour_screen_requests() {
  engine::Screen& screen = world_.service<engine::Screen>();
  // A desktop has nothing to buzz: the request is spent unfelt.
  screen.take_vibration();
  bool keep_awake = screen.keep_awake;
  if (keep_awake == keeping_awake_) return;
  keeping_awake_ = keep_awake;
  keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool GameWindow::run(WindowSettings settings, driver::RunResult* failure) {
  screenshot_folder_ = settings.data_dir.value_or(std::filesystem::current_path());
  // SDL holds the screen saver off for any window; the game asks for it only during battles.
  SDL_EnableScreenSaver();
  FramePacer pacer;
  float frame_seconds = engine::World::kDefaultFrame;
  std::optional<driver::ReplayFeed> feed;
  if (settings.replay) {
    feed.emplace(*settings.replay);
    replaying_ = true;
    replay_screen_ = settings.replay->screen;
    update_geometry();
  }
  while (handle_events()) {
    if (feed) {
      if (!replay_frame(*feed)) break;
      pacer.wait_for_next_frame(world_.service<engine::Screen>().target_frame_rate);
      continue;
    }
    if (settings.script &&
        settings.script->before_frame(world_, frame_seconds) == driver::ScriptPlayer::State::Failed) {
      *failure = settings.script->result();
      return false;
    }
    auto_play_.act();
    world_.step(frame_seconds);
    answer_asks();
    honour_screen_requests();
    paint();
    // A script always plays to its end: on a slow machine its frames take longer than their game time.
    bool script_playing = settings.script && settings.script->state() == driver::ScriptPlayer::State::Playing;
    if (settings.exit_after >= 0 && pacer.elapsed() >= settings.exit_after && !script_playing) break;
    frame_seconds = pacer.wait_for_next_frame(world_.service<engine::Screen>().target_frame_rate);
  }
  return true;
}

bool GameWindow::replay_frame(driver::ReplayFeed& feed) {
  if (feed.done(world_)) {
    feed.check_end(world_, replay_check_);
    return false;
  }
  world_.step(feed.before_frame(world_));
  honour_screen_requests();
  paint();
  driver::FrameRecorder* recorder = world_.find_service<driver::FrameRecorder>();
  if (recorder && !feed.check_frame(world_, recorder->recording().digests.back(), replay_check_)) return false;
  return true;
}

bool GameWindow::handle_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_geometry();
    // A replay takes no input but the window's own.
    if (replaying_) continue;
    if (event.type == SDL_KEYDOWN && (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE))
      handle_key(event.key);
    if (event.type == SDL_TEXTINPUT) driver::type_text(world_, event.text.text);
    pointer_.handle(event, geometry_);
  }
  return true;
}

void GameWindow::handle_key(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_F12) {
    screenshot_wanted_ = true;
    return;
  }
  // SDL's key names are the ones the scene gives its buttons: "Space", "R", "F", "Escape". A text field
  // being edited takes them first, B too.
  engine::UiInput& ui = world_.service<engine::UiSystem>().input();
  if (key.keysym.sym == SDLK_b && !ui.focused_field()) {
    toggle_auto_player();
    return;
  }
  driver::press_key(world_, SDL_GetKeyName(key.keysym.sym));
}

void GameWindow::toggle_auto_player() {
  bool playing = auto_play_.toggle(world_);
  std::printf(playing ? "the auto-player plays; B takes play back\n" : "play is yours again\n");
}

void GameWindow::answer_asks() {
  for (const std::string& what : engine::take_frontend_asks(world_)) {
    if (what == "auto-player") toggle_auto_player();
    if (what == "save-replay") save_replay();
    // The window has no file dialog: it says how to watch one.
    if (what == "open-replay") std::printf("hexbastion: hexbastion --replay FILE plays a saved replay\n");
  }
}

// Into the data folder, beside the screenshots, as the page names its downloads.
void GameWindow::save_replay() {
  driver::FrameRecorder* recorder = world_.find_service<driver::FrameRecorder>();
  if (!recorder) return;
  recorder->finish(engine::prefs());
  const std::filesystem::path name = driver::replay_file_name(recorder->recording(), std::time(nullptr));
  // A second save of the day keeps the first, as a browser's downloads do.
  std::filesystem::path file = screenshot_folder_ / name;
  for (int copy = 2; std::filesystem::exists(file); ++copy) {
    file = screenshot_folder_ / (name.stem().string() + "-" + std::to_string(copy) + ".json");
  }
  std::string error;
  if (driver::write_recording(recorder->recording(), file.string(), &error)) {
    std::printf("hexbastion: saved the replay to %s\n", file.string().c_str());
  } else {
    std::fprintf(stderr, "hexbastion: %s\n", error.c_str());
  }
}

void GameWindow::paint() {
  list_.clear();
  world_.service<engine::Drawing>().build(list_);
  // Over everything else, while progress is not being saved.
  if (const std::string& saving = engine::prefs().status(); !saving.empty()) {
    list_.text(saving, {list_.width / 2, 24}, 20, engine::Color{1.0f, 0.85f, 0.3f, 1.0f});
  }
  painter_.paint(list_);
  // Read back before presenting: the back buffer's contents are undefined after a present.
  if (screenshot_wanted_) save_screenshot();
  SDL_RenderPresent(renderer_.get());
}

void GameWindow::save_screenshot() {
  screenshot_wanted_ = false;
  int width = geometry_.drawable_width, height = geometry_.drawable_height;
  hb::SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  std::filesystem::path file = screenshot_path(screenshot_folder_);
  std::error_code ignored;
  std::filesystem::create_directories(screenshot_folder_, ignored);
  std::string error;
  bool read =
      shot && SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (!read) error = SDL_GetError();
  if (read && hb::save_png(*shot, file.string(), &error)) {
    std::printf("screenshot saved to %s\n", file.c_str());
  } else {
    std::fprintf(stderr, "hexbastion: cannot save a screenshot to %s: %s\n", file.c_str(), error.c_str());
  }
}

}  // namespace desktop
