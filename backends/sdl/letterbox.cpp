/*
 * Maps between the game's screen and the window's pixels, and works out how large that screen
 * should be. The Letterbox constructor fixes one scale and offset, which the conversions,
 * viewport() and contains() then share. fit_aspect() and game_screen() keep no state and only
 * compute sizes.
 */
#include "backends/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace hb {

Letterbox::Letterbox(float screen_width, float screen_height, int window_width, int window_height)
    : screen_height_(screen_height) {
  // An empty screen or window keeps scale 1 and zero offsets, so to_screen() never divides by
  // zero.
  if (screen_width <= 0 || screen_height <= 0 || window_width <= 0 || window_height <= 0) return;
  // The tighter direction decides: 800 x 600 in 1920 x 1080 gives min(2.4, 1.8) = 1.8, a picture
  // 1440 wide and bars of 240 on either side.
  scale_ = std::min(window_width / screen_width, window_height / screen_height);
  width_ = screen_width * scale_;
  height_ = screen_height * scale_;
  // Whole-pixel offsets keep one-pixel lines on pixel boundaries.
  left_ = std::floor((window_width - width_) / 2);
  top_ = std::floor((window_height - height_) / 2);
}

engine::Vec2 Letterbox::to_window(engine::Vec2 screen) const {
  return {left_ + screen.x * scale_, top_ + (screen_height_ - screen.y) * scale_};
}

engine::Vec2 Letterbox::to_screen(engine::Vec2 window) const {
  return {(window.x - left_) / scale_, screen_height_ - (window.y - top_) / scale_};
}

PixelRect Letterbox::viewport() const {
  return {static_cast<int>(left_), static_cast<int>(top_), static_cast<int>(std::lround(width_)),
          static_cast<int>(std::lround(height_))};
}

bool Letterbox::contains(engine::Vec2 window) const {
  // The right and bottom edges are excluded, so the first pixel of a bar does not count as inside.
  return window.x >= left_ && window.x < left_ + width_ && window.y >= top_ && window.y < top_ + height_;
}

void fit_aspect(float aspect_width, float aspect_height, int window_width, int window_height, int& width, int& height) {
  float scale = std::min(window_width / aspect_width, window_height / aspect_height);
  // 16 x 9 in 1000 x 700 has scale 62.5 and gives 1000 x 563. Sizes stay at least 1, even for an
  // empty window.
  width = std::max(1, static_cast<int>(std::lround(aspect_width * scale)));
  height = std::max(1, static_cast<int>(std::lround(aspect_height * scale)));
  width = std::min(width, std::max(1, window_width));
  height = std::min(height, std::max(1, window_height));
}

void game_screen(float aspect_width, float aspect_height, int window_width, int window_height, int& width,
                 int& height) {
  // Compares the two aspect ratios by cross-multiplying, so a window of zero height causes no
  // division.
  if (window_width * aspect_height <= window_height * aspect_width) {
    width = std::max(1, window_width);
    height = std::max(1, window_height);
    return;
  }
  fit_aspect(aspect_width, aspect_height, window_width, window_height, width, height);
}

}  // namespace hb
