/*
 * Turns a click, from the pointer or a key, into a sound and the button's bindings, provided the
 * button is clickable. It also picks the tint that shows the button's state.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_service.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Button::describe(Describe<Button>& d) {
  d.field("interactable", &Button::interactable)
      .field("onclick", &Button::onclick)
      .field("key", &Button::key)
      .field("sound", &Button::sound)
      .field("pressed_tint", &Button::pressed_tint)
      .field("disabled_tint", &Button::disabled_tint)
      .field("disabled_face", &Button::disabled_face)
      .field("disabled_rim", &Button::disabled_rim);
}

bool Button::click() {
  if (!clickable()) return false;
  if (!sound.empty()) audio().play(sound);
  call_bindings(onclick);
  return true;
}

Color Button::tint() const {
  // Disabled is tested before pressed, so a button switched off while held down shows the disabled
  // tint.
  if (!interactable) return disabled_tint;
  return pressed ? pressed_tint : Color::white();
}

namespace {
bool same_key(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast matters because std::tolower is undefined for negative values, which a plain
           // char may hold for bytes above 127.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

bool click_button_for_key(World& world, const std::string& key) {
  UiSystem* ui = world.find_service<UiSystem>();
  if (key.empty() || !ui) return false;
  Button* topmost = nullptr;
  for_each_ui_object(ui->parts(), [&](GameObject& object, const UiRegion&) {
    const UiParts::OnObject* on = ui->parts().on(object);
    Button* button = on ? on->button : nullptr;
    // Each match replaces the one before, so the last one visited wins. This relies on the walk
    // reaching objects on top after those beneath them.
    if (button && button->clickable() && same_key(button->key, key)) topmost = button;
  });
  return topmost && topmost->click();
}

}  // namespace engine
