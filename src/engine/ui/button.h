#pragma once
// A button: a press and a release over it call its bindings in order. The desktop frontend also
// presses it from the keyboard by its key name ("Space", "R", "Escape").
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/ui/binding.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<UiBinding> onclick;
  std::string key;
  // The effect a click answers with; empty for none.
  std::string sound = "tap";
  // Multiplied into the colour of the image on the same object.
  Color pressed_tint{0.8f, 0.8f, 0.8f, 1};
  Color disabled_tint{0.6f, 0.6f, 0.6f, 0.7f};
  // When given (alpha above 0), a disabled button's image is drawn in these in place of its tinted
  // colours, without its shadow: a grey face reads as off where a darkened one still looks pressable.
  Color disabled_face = Color::clear();
  Color disabled_rim = Color::clear();
  // Held down by the pointer right now; the event system sets it.
  bool pressed = false;

  static void describe(Describe<Button>& d);

  bool clickable() const { return interactable && is_active_and_enabled(); }
  // Calls the bindings if the button is clickable; false if it is not.
  bool click();
  Color tint() const;
  bool shows_disabled_face() const { return !interactable && disabled_face.a > 0; }
};

// The topmost clickable button with this key (case does not matter) is clicked; false if none.
bool click_button_for_key(World& world, const std::string& key);

}  // namespace engine
