/*
 * Turns presses, moves, releases, keys and text into button clicks, scroll drags and field edits.
 * A press finds its target in the UI walk and keeps what later events need: the button, the scroll
 * view around it and the press point. A move past the threshold hands the press over to the view
 * and drops the button. A release clicks only when the button is still held and is still the
 * target under the pointer.
 */
#include "engine/ui/ui_input.h"

#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_parts.h"

namespace engine {

UiInput::UiInput(World& world, UiParts& parts, EventSystem& events) : world_(world), parts_(parts), events_(events) {}

void UiInput::prepare() { lay_out_ui(parts_); }

bool UiInput::takes_pointer(const GameObject& object) const {
  if (const UiParts::OnObject* on = parts_.on(object)) {
    if (on->button && on->button->enabled) return true;
    if (on->field && on->field->enabled) return true;
    if (on->view && on->view->enabled) return true;
    if (on->image && on->image->enabled && on->image->blocks_pointer) return true;
  }
  return events_.has_pointer_handler(object);
}

std::optional<Vec2> UiInput::screen_point_of(const GameObject& object) const {
  const auto* rect = object.get<RectTransform>();
  if (!rect || !rect->canvas()) return std::nullopt;
  return rect->screen_center();
}

// Does not stop at the first hit: each later one replaces it, so the last in the walk wins. A
// button inside a blocking panel is visited after the panel and so takes the press.
GameObject* UiInput::target_at(Vec2 at) {
  GameObject* topmost = nullptr;
  for_each_ui_object(parts_, [&](GameObject& object, const UiRegion& region) {
    const UiParts::OnObject* on = parts_.on(object);
    RectTransform* rect = on ? on->rect : nullptr;
    if (rect && region.admits(at) && takes_pointer(object) && rect->contains(at)) topmost = &object;
  });
  return topmost;
}

ScrollView* UiInput::view_around(const GameObject& object) const {
  for (const GameObject* o = &object; o; o = o->parent()) {
    const UiParts::OnObject* on = parts_.on(*o);
    if (on && on->view) return on->view;
  }
  return nullptr;
}

bool UiInput::pointer_down(Vec2 at) {
  release_button();
  dragging_ = false;
  drag_view_ = nullptr;
  press_point_ = at;
  GameObject* ui = target_at(at);
  const UiParts::OnObject* on = ui ? parts_.on(*ui) : nullptr;
  InputField* field = on ? on->field : nullptr;
  // Comes before the return below, so that a press on empty space also ends an edit.
  focus(field && field->enabled ? field : nullptr);
  if (!ui) return false;
  if (Button* button = on ? on->button : nullptr; button && button->enabled) {
    button->pressed = button->clickable();
    pressed_button_ = button;
  }
  drag_view_ = view_around(*ui);
  events_.tell_pointer_down(*ui);
  return true;
}

void UiInput::pointer_move(Vec2 at) {
  ScrollView* view = drag_view_.get();
  if (!view || !view->is_active_and_enabled()) return;
  if (!dragging_ && (at - press_point_).length() >= kDragThreshold) {
    dragging_ = true;
    // The drag begins at the press point, not where the threshold was crossed. After a press at
    // (100, 100), a move to (106, 108) is exactly 10 pixels long and starts it.
    view->begin_drag(press_point_);
    release_button();
  }
  if (dragging_) view->drag_to(at);
}

void UiInput::pointer_up(Vec2 at) {
  // The release point may be far from the last move, so it counts as a move first; inside a view
  // this can still start a drag, which drops the button before it is read below.
  pointer_move(at);
  Button* button = pressed_button_.get();
  bool over_same = button && target_at(at) == &button->object();
  release_button();
  if (over_same && !dragging_) button->click();
  drag_view_ = nullptr;
  dragging_ = false;
}

void UiInput::release_button() {
  if (Button* button = pressed_button_.get()) button->pressed = false;
  pressed_button_ = nullptr;
}

InputField* UiInput::focused_field() const { return focused_.get(); }

void UiInput::focus(InputField* field) {
  InputField* current = focused_.get();
  if (current == field) return;
  // Cleared before the bindings run, so that code they call finds no field focused.
  focused_ = nullptr;
  if (current) {
    current->focused_ = false;
    call_bindings(current->on_end_edit);
  }
  if (field && field->editable()) {
    field->focused_ = true;
    focused_ = field;
  }
}

bool UiInput::key(const std::string& name) {
  if (InputField* field = focused_.get()) {
    if (name == "Backspace") {
      field->backspace();
      return true;
    }
    if (name == "Return" || name == "Enter" || name == "Escape") {
      focus(nullptr);
      return true;
    }
    // Other keys type or do nothing while a field has the keyboard.
    return false;
  }
  return click_button_for_key(world_, name);
}

void UiInput::text(const std::string& utf8) {
  // Checked again here, since a field may stop being editable after it took the focus.
  if (InputField* field = focused_.get(); field && field->editable()) field->type(utf8);
}

}  // namespace engine
