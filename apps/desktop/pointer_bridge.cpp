/*
 * Merges mouse and touch into the single pointer the engine's input knows. Each position is
 * brought to drawable pixels and then through the letterbox to game coordinates. The device that
 * presses first holds the pointer until it releases, and presses from the other are dropped
 * meanwhile.
 */
#include "pointer_bridge.h"

namespace desktop {

engine::Vec2 WindowGeometry::screen_from_window(float x, float y) const {
  // Mouse positions are in window units, which a high-density display makes coarser than pixels:
  // with a window 450 wide and a drawable of 900, x = 100 becomes pixel 200. The cast keeps the
  // division from truncating.
  float to_pixels_x = static_cast<float>(drawable_width) / window_width;
  float to_pixels_y = static_cast<float>(drawable_height) / window_height;
  return letterbox.to_screen({x * to_pixels_x, y * to_pixels_y});
}

engine::Vec2 WindowGeometry::screen_from_fraction(float x, float y) const {
  // SDL gives touches as fractions of the window, so 0.5 across a 900 pixel drawable is pixel 450.
  return letterbox.to_screen({x * drawable_width, y * drawable_height});
}

void PointerBridge::down(Source source, engine::Vec2 at) {
  holder_ = source;
  input_.pointer_down(at);
}

void PointerBridge::up(engine::Vec2 at) {
  holder_ = Source::None;
  input_.pointer_up(at);
}

bool PointerBridge::handle(const SDL_Event& event, const WindowGeometry& geometry) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events too; their mouse copies would press twice.
      const SDL_MouseButtonEvent& button = event.button;
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
      engine::Vec2 at = geometry.screen_from_window(static_cast<float>(button.x), static_cast<float>(button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN && holder_ == Source::None) down(Source::Mouse, at);
      // Only a release by the holder counts, so letting go of a mouse button whose press was
      // ignored cannot lift a finger's press.
      if (event.type == SDL_MOUSEBUTTONUP && holder_ == Source::Mouse) up(at);
      return true;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      // Moves pass with no button held, which lets the pointer hover, but not while a finger holds
      // it.
      if (motion.which == SDL_TOUCH_MOUSEID || holder_ == Source::Finger) return false;
      input_.pointer_move(geometry.screen_from_window(static_cast<float>(motion.x), static_cast<float>(motion.y)));
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& finger = event.tfinger;
      engine::Vec2 at = geometry.screen_from_fraction(finger.x, finger.y);
      // The first finger down is the pointer until it lifts; others are ignored.
      if (event.type == SDL_FINGERDOWN && holder_ == Source::None) {
        // Remembered so that the moves and lifts of later fingers, which carry other ids, are told
        // apart.
        finger_ = finger.fingerId;
        down(Source::Finger, at);
      } else if (holder_ == Source::Finger && finger.fingerId == finger_) {
        if (event.type == SDL_FINGERMOTION) input_.pointer_move(at);
        if (event.type == SDL_FINGERUP) up(at);
      }
      // Ignored fingers are reported as handled too.
      return true;
    }
    default: return false;
  }
}

}  // namespace desktop
