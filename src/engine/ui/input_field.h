#pragma once
// A one-line text field. A press focuses it; typed text goes to the focused field; Return, a press
// elsewhere or focusing another field ends the edit and calls the on_end_edit bindings.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/draw/drawable.h"
#include "engine/ui/binding.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Component, public Drawable {
 public:
  std::string text;
  std::string placeholder;
  float font_size = 32;  // canvas units
  Color color = Color::black();
  Color placeholder_color{0.5f, 0.5f, 0.5f, 1};
  TextAlign align = TextAlign::Left;
  int character_limit = 0;  // in characters; 0 for none
  bool interactable = true;
  std::vector<UiBinding> on_end_edit;

  static void describe(Describe<InputField>& d);

  bool editable() const { return interactable && is_active_and_enabled(); }
  bool focused() const { return focused_; }
  // Typed text; control characters are dropped and the limit is kept.
  void type(const std::string& utf8);
  // Removes the last character (a whole UTF-8 sequence).
  void backspace();
  void set_text(const std::string& value) { text = value; }

  void draw(DrawContext& context) const override;

 private:
  friend class UiInput;
  bool focused_ = false;
};

// Characters, not bytes, of UTF-8 text.
size_t utf8_length(const std::string& text);

}  // namespace engine
