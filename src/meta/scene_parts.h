#pragma once
// Small steps the menu's screens take on the scene objects set on them. A missing object, or a child
// index the object does not have, is skipped: stored values reach these as indexes unchecked.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
class Slider;
}  // namespace engine

namespace meta {

void write(const engine::Ref<engine::Text>& label, const std::string& text);
void write(engine::Text* label, const std::string& text);
void set_value(const engine::Ref<engine::Slider>& slider, float value);
// The child at `index`, or nothing.
engine::GameObject* child_of(const engine::ObjectRef& object, int index);
engine::GameObject* child_of(engine::GameObject* object, int index);
// The text label on the object or among its children, inactive ones too.
engine::Text* label_in(engine::GameObject* object);
// Enables or disables the first button on the object or among its children, inactive ones too.
void enable_button_in(engine::GameObject* object, bool enabled);

}  // namespace meta
