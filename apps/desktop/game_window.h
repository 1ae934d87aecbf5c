#pragma once
// The desktop window: SDL events in, the world stepped at the real frame time, the draw list painted.
#include <filesystem>
#include <optional>
#include <string>

#include "backends/sdl/fonts.h"
#include "backends/sdl/painter.h"
#include "backends/sdl/sdl_handles.h"
#include "driver/auto_play_switch.h"
#include "driver/replay.h"
#include "driver/script_player.h"
#include "pointer_bridge.h"

namespace engine {
class World;
}

namespace desktop {

struct WindowSettings {
  std::optional<std::filesystem::path> data_dir;  // where F12 screenshots go; none: the current folder
  double exit_after = -1;
  std::optional<driver::ScriptPlayer> script;
  // Played instead of the pointer; the window closes when it has been played and says how it went.
  const driver::Recording* replay = nullptr;
};

class GameWindow {
 public:
  static constexpr int kDefaultWidth = 450;
  static constexpr int kDefaultHeight = 800;

  // Null with `*error` set when no window can be opened (no display).
  static std::unique_ptr<GameWindow> open(engine::World& world, hb::Fonts& fonts, std::string* error);

  // Runs until the window is closed or the time is up; false with `*failure` when the script fails.
  bool run(WindowSettings settings, driver::RunResult* failure);
  // After a run with a replay: how it went.
  const driver::ReplayCheck& replay_check() const { return replay_check_; }

 private:
  GameWindow(engine::World& world, hb::Fonts& fonts, hb::WindowPtr window, hb::RendererPtr renderer);
  bool handle_events();
  // One frame of the recording; false once it has all been played or has parted from the recording.
  bool replay_frame(driver::ReplayFeed& feed);
  void handle_key(const SDL_KeyboardEvent& key);
  // B hands play to the auto-player and takes it back.
  void toggle_auto_player();
  // The battle's buttons for what only the window does.
  void answer_asks();
  void save_replay();
  void update_geometry();
  void honour_screen_requests();
  void paint();
  void save_screenshot();

  engine::World& world_;
  hb::WindowPtr window_;
  hb::RendererPtr renderer_;
  hb::Painter painter_;
  PointerBridge pointer_;
  WindowGeometry geometry_;
  engine::DrawList list_;
  std::filesystem::path screenshot_folder_;
  bool screenshot_wanted_ = false;
  bool keeping_awake_ = false;
  driver::AutoPlaySwitch auto_play_;
  std::optional<engine::Vec2> replay_screen_;  // the recorded screen size, kept whatever the window's
  bool replaying_ = false;
  driver::ReplayCheck replay_check_;
};

}  // namespace desktop
