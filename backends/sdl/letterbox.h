#pragma once
// Fits the game's screen (origin bottom left, y up) into a window of another shape, centred, with bars
// where the shapes differ, and converts points both ways.
#include "engine/core/math.h"

namespace hb {

struct PixelRect {
  int x = 0, y = 0;  // top-left, window pixels
  int width = 0, height = 0;
};

class Letterbox {
 public:
  Letterbox() = default;
  // `screen_*`: the size the draw list is laid out in; `window_*`: the pixels it is painted into.
  Letterbox(float screen_width, float screen_height, int window_width, int window_height);

  // Screen point (y up) to window pixels (y down).
  engine::Vec2 to_window(engine::Vec2 screen) const;
  engine::Vec2 to_screen(engine::Vec2 window) const;
  float scale() const { return scale_; }
  // Where the screen lands in the window.
  PixelRect viewport() const;
  bool contains(engine::Vec2 window) const;

 private:
  float screen_height_ = 0;
  float scale_ = 1;
  float left_ = 0, top_ = 0;
  float width_ = 0, height_ = 0;
};

// The largest size of the shape `aspect_width` x `aspect_height` that fits in the window, in whole pixels.
void fit_aspect(float aspect_width, float aspect_height, int window_width, int window_height, int& width, int& height);
// The game's screen in the window: all of a window as tall as the shape or taller (the game anchors its bars
// to the edges), else the shape fitted in, with bars at the sides.
void game_screen(float aspect_width, float aspect_height, int window_width, int window_height, int& width, int& height);

}  // namespace hb
