#include "engine/input/event_system.h"

#include "engine/input/camera.h"
#include "engine/physics/collider.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/input/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/vertical_layout.h"
#include "engine/ui/canvas_walk.h"
#include "engine/core/world.h"

namespace engine {

namespace {

bool has_pointer_handler(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->enabled && dynamic_cast<PointerDownHandler*>(c.get())) return true;
  }
  return false;
}

bool takes_pointer(const GameObject& object) {
  if (const Button* b = object.get<Button>(); b && b->enabled) return true;
  if (const InputField* f = object.get<InputField>(); f && f->enabled) return true;
  if (const ScrollView* s = object.get<ScrollView>(); s && s->enabled) return true;
  if (const Image* i = object.get<Image>(); i && i->enabled && i->blocks_pointer) return true;
  return has_pointer_handler(object);
}

void tell_pointer_down(GameObject& object) {
  // Handlers may add or remove components: collect the live ones first.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : object.components()) {
    if (c->enabled && dynamic_cast<PointerDownHandler*>(c.get())) handlers.emplace_back(c.get());
  }
  for (const Ref<Component>& handler : handlers) {
    if (Component* c = handler.get(); c && c->is_active_and_enabled()) dynamic_cast<PointerDownHandler*>(c)->on_pointer_down();
  }
}

}  // namespace

void EventSystem::layout() {
  // Rectangles first, then what arranges them: lists, then the scroll views that move whole lists.
  std::vector<VerticalLayout*> stacks;
  std::vector<ScrollView*> views;
  for (Component* c : world_.all_components_in_hierarchy_order()) {
    if (!c->object().active_in_hierarchy()) continue;
    if (auto* rect = dynamic_cast<RectTransform*>(c)) rect->sync();
    if (auto* stack = dynamic_cast<VerticalLayout*>(c); stack && stack->enabled) stacks.push_back(stack);
    if (auto* view = dynamic_cast<ScrollView*>(c); view && view->enabled) views.push_back(view);
  }
  for (VerticalLayout* stack : stacks) stack->arrange();
  for (ScrollView* view : views) view->apply();
}

void EventSystem::before_update() {
  Input& input = world_.service<Input>();
  if (input.frame_events().empty()) return;
  layout();
  // A handler may feed more input; that waits for the next frame.
  std::vector<PointerEvent> events = input.frame_events();
  for (const PointerEvent& e : events) {
    switch (e.kind) {
      case PointerEvent::Kind::Down: pointer_down(e.position); break;
      case PointerEvent::Kind::Move: pointer_move(e.position); break;
      case PointerEvent::Kind::Up: pointer_up(e.position); break;
    }
  }
}

GameObject* EventSystem::ui_target_at(Vec2 at) {
  GameObject* topmost = nullptr;
  for_each_ui_object(world_, [&](GameObject& object, const UiRegion& region) {
    RectTransform* rect = object.get<RectTransform>();
    if (rect && region.admits(at) && takes_pointer(object) && rect->contains(at)) topmost = &object;
  });
  return topmost;
}

GameObject* EventSystem::press_target_at(Vec2 at) {
  if (GameObject* ui = ui_target_at(at)) return ui;
  Camera* camera = Camera::main(world_);
  if (!camera) return nullptr;
  for (const RaycastHit& hit : world_.service<Physics>().raycast_all(camera->screen_to_ray(at), camera->far_clip - camera->near_clip)) {
    for (GameObject* o = &hit.collider->object(); o; o = o->parent()) {
      if (has_pointer_handler(*o)) return o;
    }
  }
  return nullptr;
}

InputField* EventSystem::focused_field() const { return focused_.get(); }

void EventSystem::focus(InputField* field) {
  InputField* current = focused_.get();
  if (current == field) return;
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

void EventSystem::pointer_down(Vec2 at) {
  release_button();
  dragging_ = false;
  drag_view_ = nullptr;
  press_point_ = at;
  GameObject* ui = ui_target_at(at);
  InputField* field = ui ? ui->get<InputField>() : nullptr;
  focus(field && field->enabled ? field : nullptr);
  if (!ui) {
    press_world(at);
    return;
  }
  if (Button* button = ui->get<Button>(); button && button->enabled) {
    button->pressed = button->clickable();
    pressed_button_ = button;
  }
  drag_view_ = ui->in_parents<ScrollView>();
  tell_pointer_down(*ui);
}

void EventSystem::press_world(Vec2 at) {
  if (GameObject* target = press_target_at(at)) tell_pointer_down(*target);
}

void EventSystem::pointer_move(Vec2 at) {
  ScrollView* view = drag_view_.get();
  if (!view || !view->is_active_and_enabled()) return;
  if (!dragging_ && (at - press_point_).length() >= kDragThreshold) {
    dragging_ = true;
    view->begin_drag(press_point_);
    release_button();
  }
  if (dragging_) view->drag_to(at);
}

void EventSystem::pointer_up(Vec2 at) {
  pointer_move(at);
  Button* button = pressed_button_.get();
  bool over_same = button && ui_target_at(at) == &button->object();
  release_button();
  if (over_same && !dragging_) button->click();
  drag_view_ = nullptr;
  dragging_ = false;
}

void EventSystem::release_button() {
  if (Button* button = pressed_button_.get()) button->pressed = false;
  pressed_button_ = nullptr;
}

bool EventSystem::key(const std::string& name) {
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

void EventSystem::text(const std::string& utf8) {
  if (InputField* field = focused_.get(); field && field->editable()) field->type(utf8);
}

}  // namespace engine
