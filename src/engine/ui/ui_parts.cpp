/*
 * Keeps the index of enabled UI components in step as they come and go. Each component is sorted
 * by a bit mask of its kinds, cached per class, then entered in its object's slots and, for
 * canvases, rectangles, stacks and views, in a set of its own. Removal rebuilds the object's slots
 * from what is still enabled. The root canvases are worked out on demand, when the canvas set or
 * the hierarchy order has changed version.
 */
#include "engine/ui/ui_parts.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/vertical_layout.h"

namespace engine {

namespace {

// The first of two components in their object's order.
template <class T>
void keep_first(T*& slot, Component& candidate) {
  // The cast is unchecked: callers must have tested the kind bit for T. With creation orders 9 and
  // then 4, the second replaces the first, so the order of enabling does not matter.
  if (!slot || candidate.creation_order() < slot->creation_order()) slot = static_cast<T*>(&candidate);
}

}  // namespace

// Worked out once per class; the casts below are then plain.
uint8_t UiParts::kinds_of(Component& c) {
  // Classes that are no UI kind are stored too, with 0, so they also go through the casts just
  // once.
  auto [known, fresh] = kinds_by_class_.try_emplace(&typeid(c), uint8_t{0});
  if (fresh) {
    uint8_t kinds = 0;
    if (dynamic_cast<Canvas*>(&c)) kinds |= kCanvas;
    if (dynamic_cast<Mask*>(&c)) kinds |= kMask;
    if (dynamic_cast<RectTransform*>(&c)) kinds |= kRect;
    if (dynamic_cast<Button*>(&c)) kinds |= kButton;
    if (dynamic_cast<InputField*>(&c)) kinds |= kField;
    if (dynamic_cast<ScrollView*>(&c)) kinds |= kView;
    if (dynamic_cast<Image*>(&c)) kinds |= kImage;
    if (dynamic_cast<VerticalLayout*>(&c)) kinds |= kStack;
    known->second = kinds;
  }
  return known->second;
}

Image* UiParts::as_image(Component& c) { return kinds_of(c) & kImage ? static_cast<Image*>(&c) : nullptr; }

void UiParts::place(OnObject& on, Component& c, uint8_t kinds) {
  if (kinds & kCanvas) keep_first(on.canvas, c);
  if (kinds & kMask) keep_first(on.mask, c);
  if (kinds & kRect) keep_first(on.rect, c);
  if (kinds & kButton) keep_first(on.button, c);
  if (kinds & kField) keep_first(on.field, c);
  if (kinds & kView) keep_first(on.view, c);
  if (kinds & kImage) keep_first(on.image, c);
  if (kinds & kStack) keep_first(on.stack, c);
}

void UiParts::add(Component& c) {
  uint8_t kinds = kinds_of(c);
  // A component that is already entered is ignored, so adding it twice does not duplicate it in
  // the sets.
  if (!kinds || !enabled_.insert(key(c.id())).second) return;
  place(objects_[key(c.object().id())], c, kinds);
  if (kinds & kCanvas) canvases_.add(c, static_cast<Canvas&>(c));
  if (kinds & kRect) {
    rects_.add(c, static_cast<RectTransform&>(c));
    layout_plan_.rect_joined(*this, static_cast<RectTransform&>(c));
  }
  if (kinds & kStack) stacks_.add(c, static_cast<VerticalLayout&>(c));
  if (kinds & kView) views_.add(c, static_cast<ScrollView&>(c));
}

void UiParts::remove(Component& c) {
  if (!enabled_.erase(key(c.id()))) return;
  // The component is taken out of all four sets without asking its kind. A changed version then
  // shows that it was in rects_, which is what justifies the cast to RectTransform below.
  uint64_t rects_before = rects_.version();
  canvases_.remove(c);
  rects_.remove(c);
  stacks_.remove(c);
  views_.remove(c);
  // Needs the handle gone from enabled_ already, or the refill would put the leaving component
  // back in its slot.
  forget_on_object(c.object());
  if (rects_.version() != rects_before) layout_plan_.rect_left(*this, static_cast<RectTransform&>(c));
}

void UiParts::forget_on_object(const GameObject& object) {
  auto it = objects_.find(key(object.id()));
  if (it == objects_.end()) return;
  fill_from_others(it->second, object);
  const OnObject& on = it->second;
  // An entry with no slot filled is dropped, so that on() gives null for the object.
  if (!on.canvas && !on.mask && !on.rect && !on.button && !on.field && !on.view && !on.image && !on.stack)
    objects_.erase(it);
}

// Another enabled component of the same kind may stand in for the one that left.
void UiParts::fill_from_others(OnObject& on, const GameObject& object) {
  on = {};
  for (const auto& other : object.components()) {
    if (enabled_.count(key(other->id()))) place(on, *other, kinds_of(*other));
  }
}

const std::vector<VerticalLayout*>& UiParts::stacks_in_hierarchy_order() { return stack_order_.of(stacks_, world_); }

const std::vector<ScrollView*>& UiParts::views_in_hierarchy_order() { return view_order_.of(views_, world_); }

const UiParts::OnObject* UiParts::on(const GameObject& object) const {
  auto it = objects_.find(key(object.id()));
  return it == objects_.end() ? nullptr : &it->second;
}

bool UiParts::is_root(const Canvas& canvas) {
  refresh_root_canvases();
  return root_canvases_.count(&canvas) != 0;
}

uint64_t UiParts::root_canvases_version() {
  refresh_root_canvases();
  return roots_version_;
}

void UiParts::refresh_root_canvases() {
  // Both versions matter: moving a canvas under another one changes the roots without changing the
  // set of canvases.
  if (roots_found_for_ == canvases_.version() && roots_found_in_order_ == world_.hierarchy_order_version()) return;
  roots_found_for_ = canvases_.version();
  roots_found_in_order_ = world_.hierarchy_order_version();
  std::unordered_set<const Canvas*> before = std::move(root_canvases_);
  find_root_canvases();
  // Reordering siblings brings a new search but usually the same set, and then the version stays,
  // so those who compare it have nothing to redo.
  if (root_canvases_ != before) ++roots_version_;
}

void UiParts::find_root_canvases() {
  root_canvases_.clear();
  for (const Canvas* member : canvases_.items()) {
    const Canvas& canvas = *member;
    bool below_another = false;
    for (const GameObject* o = canvas.object().parent(); o && !below_another; o = o->parent()) {
      // The slots hold enabled canvases only, so a canvas whose ancestors' canvases are all
      // disabled counts as a root.
      const OnObject* above = on(*o);
      below_another = above && above->canvas;
    }
    if (!below_another) root_canvases_.insert(&canvas);
  }
}

}  // namespace engine
