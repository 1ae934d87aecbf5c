#pragma once
// The UI's side of the pointer and the keyboard. A press goes to the topmost UI element that takes
// pointer events (a button, an input field, a scroll view, a pointer-down handler, an image that blocks
// the pointer). A button is clicked by a press and a release over it; dragging past a few pixels inside
// a scroll view scrolls it and lets the press click nothing. With a field focused, keys edit it and
// text goes into it; otherwise a key clicks the button bound to it.
#include <string>

#include "engine/core/ref.h"
#include "engine/input/pointer_layer.h"

namespace engine {

class Button;
class EventSystem;
class InputField;
class ScrollView;
class UiParts;
class World;

class UiInput : public PointerLayer {
 public:
  static constexpr float kDragThreshold = 10;  // pixels

  UiInput(World& world, UiParts& parts, EventSystem& events);

  void prepare() override;
  GameObject* target_at(Vec2 screen_point) override;
  bool pointer_down(Vec2 screen_point) override;
  void pointer_move(Vec2 screen_point) override;
  void pointer_up(Vec2 screen_point) override;
  // The centre of its rectangle, for an object under a canvas.
  std::optional<Vec2> screen_point_of(const GameObject& object) const override;

  // "Backspace" edits the focused field; "Return", "Enter" and "Escape" end the edit.
  bool key(const std::string& name);
  void text(const std::string& utf8);
  InputField* focused_field() const;
  void focus(InputField* field);

 private:
  bool takes_pointer(const GameObject& object) const;
  ScrollView* view_around(const GameObject& object) const;
  void release_button();

  World& world_;
  UiParts& parts_;
  EventSystem& events_;
  Ref<Button> pressed_button_;
  Ref<ScrollView> drag_view_;
  Ref<InputField> focused_;
  Vec2 press_point_{};
  bool dragging_ = false;
};

}  // namespace engine
