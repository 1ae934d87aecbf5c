#pragma once
// Mouse and touch become the game's one pointer: window coordinates go through the high-DPI factor
// and the letterbox into screen pixels (origin bottom left).
#include <SDL.h>

#include "painter/letterbox.h"
#include "platform/input.h"

namespace desktop {

struct WindowGeometry {
  int window_width = 1, window_height = 1;      // in the window system's points
  int drawable_width = 1, drawable_height = 1;  // in pixels
  hb::Letterbox letterbox;                      // the screen inside the drawable

  platform::Vec2 screen_from_window(float x, float y) const;
  // Touch positions come as fractions of the window.
  platform::Vec2 screen_from_fraction(float x, float y) const;
};

class PointerBridge {
 public:
  explicit PointerBridge(platform::Input& input) : input_(input) {}
  // Answers whether the event was the pointer's.
  bool handle(const SDL_Event& event, const WindowGeometry& geometry);

 private:
  enum class Source { None, Mouse, Finger };
  void down(Source source, platform::Vec2 at);
  void up(platform::Vec2 at);

  platform::Input& input_;
  Source holder_ = Source::None;
  SDL_FingerID finger_ = 0;
};

}  // namespace desktop
