#pragma once
// Mouse and touch become the game's one pointer: window coordinates go through the high-DPI factor
// and the letterbox into screen pixels (origin bottom left).
#include <SDL.h>

#include "backends/sdl/letterbox.h"
#include "engine/input/input.h"

namespace desktop {

struct WindowGeometry {
  int window_width = 1, window_height = 1;      // in the window system's points
  int drawable_width = 1, drawable_height = 1;  // in pixels
  hb::Letterbox letterbox;                      // the screen inside the drawable

  engine::Vec2 screen_from_window(float x, float y) const;
  // Touch positions come as fractions of the window.
  engine::Vec2 screen_from_fraction(float x, float y) const;
};

class PointerBridge {
 public:
  explicit PointerBridge(engine::Input& input) : input_(input) {}
  // Answers whether the event was the pointer's.
  bool handle(const SDL_Event& event, const WindowGeometry& geometry);

 private:
  enum class Source { None, Mouse, Finger };
  void down(Source source, engine::Vec2 at);
  void up(engine::Vec2 at);

  engine::Input& input_;
  Source holder_ = Source::None;
  SDL_FingerID finger_ = 0;
};

}  // namespace desktop
