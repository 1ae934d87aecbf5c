#pragma once
// Hands this frame's pointer events to what is under the pointer, before the components update.
// A press goes to the topmost UI element that takes pointer events (a button, an input field, a
// scroll view, a pointer-down handler, an image that blocks the pointer); if none is there, to the
// nearest world object with a pointer-down handler along the main camera's ray. A button is clicked
// by a press and a release over it; dragging past a few pixels inside a scroll view scrolls it and
// lets the press click nothing.
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class Button;
class InputField;
class ScrollView;
struct PointerEvent;

class EventSystem : public Service {
 public:
  static constexpr float kDragThreshold = 10;  // pixels

  explicit EventSystem(World& world) : world_(world) {}

  void frame_begin() override { layout(); }
  void before_update() override;
  void end_of_frame() override { layout(); }

  // The topmost UI object that takes pointer events at a screen point; null over empty screen.
  GameObject* ui_target_at(Vec2 screen_point);
  // What a press at a screen point would reach: the UI target, else the world object hit.
  GameObject* press_target_at(Vec2 screen_point);

  // Keyboard, from the frontends. With a field focused, keys edit it ("Backspace", "Return", "Escape"
  // end or edit) and text goes into it; otherwise a key clicks the button bound to it.
  bool key(const std::string& name);
  void text(const std::string& utf8);
  InputField* focused_field() const;
  void focus(InputField* field);

  // Lays out every rectangle and scroll view: at the start and end of each frame and before pointer
  // events, so that what is drawn between frames and what the game reads agree.
  void layout();

 private:
  void pointer_down(Vec2 at);
  void pointer_move(Vec2 at);
  void pointer_up(Vec2 at);
  void press_world(Vec2 at);
  void release_button();

  World& world_;
  Ref<Button> pressed_button_;
  Ref<ScrollView> drag_view_;
  Ref<InputField> focused_;
  Vec2 press_point_{};
  bool dragging_ = false;
};

}  // namespace engine
