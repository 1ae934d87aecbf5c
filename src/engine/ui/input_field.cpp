/*
 * Edits and draws one line of UTF-8 text. Typing appends whole characters at the end and backspace
 * removes from the end, so there is no cursor position to keep; drawing shows the text, or the
 * placeholder, with a bar as caret while focused.
 */
#include "engine/ui/input_field.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

void InputField::describe(Describe<InputField>& d) {
  d.field("text", &InputField::text)
      .field("placeholder", &InputField::placeholder)
      .field("font_size", &InputField::font_size)
      .field("color", &InputField::color)
      .field("placeholder_color", &InputField::placeholder_color)
      .field("align", &InputField::align)
      .field("character_limit", &InputField::character_limit)
      .field("interactable", &InputField::interactable)
      .field("on_end_edit", &InputField::on_end_edit);
}

namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes in the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could start only overlong forms, and bytes above 0xF4 would pass U+10FFFF, so
  // they fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

size_t utf8_length(const std::string& text) {
  size_t count = 0;
  // Each character has one byte that is not a continuation, so a two-byte letter counts once.
  for (char c : text) count += is_continuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return count;
}

void InputField::type(const std::string& utf8) {
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t length = sequence_length(lead);
    // The length is checked before the loop below reads ahead, which keeps it inside the string.
    bool whole = length > 0 && i + length <= utf8.size();
    for (size_t k = 1; whole && k < length; ++k) whole = is_continuation(static_cast<unsigned char>(utf8[i + k]));
    if (!whole) {
      // Skips one byte, not the length the lead promised: after a stray 0xE2, the letters "ab" are
      // still typed.
      ++i;
      continue;
    }
    std::string character = utf8.substr(i, length);
    i += length;
    if (lead < 0x20 || lead == 0x7F) continue;
    // Counted anew for each character, so a paste is cut at the limit: with 4 of 5 used, "ab" adds
    // just "a".
    if (character_limit > 0 && utf8_length(text) >= static_cast<size_t>(character_limit)) return;
    text += character;
  }
}

void InputField::backspace() {
  if (text.empty()) return;
  size_t end = text.size() - 1;
  while (end > 0 && is_continuation(static_cast<unsigned char>(text[end]))) --end;
  // end is now at the last character's lead byte: in a letter followed by a two-byte one it is 1,
  // and the first letter stays.
  text.erase(end);
}

void InputField::draw(DrawContext& context) const {
  RectTransform* rect = get<RectTransform>();
  if (!rect) return;
  ScreenRect r = rect->screen_rect();
  float designed = font_size * rect->screen_scale();
  // Focusing an empty field hides the placeholder, leaving the caret alone.
  bool showing_placeholder = text.empty() && !focused_;
  const std::string& shown = showing_placeholder ? placeholder : text;
  std::string line = focused_ ? shown + "|" : shown;
  if (line.empty()) return;
  // A little inset keeps the text off the field's edges.
  ScreenRect inner{r.x + 0.25f * designed, r.y, r.width - 0.5f * designed, r.height};
  // A designed size of 32 leaves 8 pixels on each side; the text is then sized with its caret
  // included.
  float pixels = drawn_text_size(context.world, line, designed, inner);
  context.list.text(line, text_anchor(inner, pixels, align), pixels, showing_placeholder ? placeholder_color : color,
                    align);
}

}  // namespace engine
