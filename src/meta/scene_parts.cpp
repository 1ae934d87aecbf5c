/*
 * Lets screens write to labels, sliders and buttons without testing each reference: the Ref
 * overloads unwrap and the pointer is checked before use.
 */
#include "meta/scene_parts.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace meta {

void write(const engine::Ref<engine::Text>& label, const std::string& text) { write(label.get(), text); }

void write(engine::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}

void set_value(const engine::Ref<engine::Slider>& slider, float value) {
  if (engine::Slider* s = slider.get()) s->set_value(value);
}

engine::GameObject* child_of(const engine::ObjectRef& object, int index) { return child_of(object.get(), index); }

// Only the object is tested for null here; the index goes to child() as given.
engine::GameObject* child_of(engine::GameObject* object, int index) { return object ? object->child(index) : nullptr; }

engine::Text* label_in(engine::GameObject* object) {
  return object ? object->in_children<engine::Text>(true) : nullptr;
}

void enable_button_in(engine::GameObject* object, bool enabled) {
  if (!object) return;
  // Changes only `interactable`; whether the object is shown stays as it was.
  if (auto* button = object->in_children<engine::Button>(true)) button->interactable = enabled;
}

}  // namespace meta
