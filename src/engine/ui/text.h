#pragma once
// A text label, drawn in its rectangle: vertically centred, aligned left, centre or right.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/field_enum.h"
#include "engine/core/reflection_fwd.h"
#include "engine/draw/drawable.h"
#include "engine/draw/tintable.h"

namespace engine {

template <>
struct EnumNames<TextAlign> {
  static constexpr std::pair<TextAlign, const char*> kNames[] = {
      {TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}};
};

class Text : public Component, public Drawable, public Tintable {
 public:
  std::string text;
  float font_size = 32;  // canvas units
  Color color = Color::black();
  TextAlign align = TextAlign::Center;
  // Canvas units; an outlined text also casts a small drop below it.
  Color outline_color = Color::black();
  float outline_width = 0;

  static void describe(Describe<Text>& d);

  void set_text(const std::string& value) { text = value; }
  void draw(DrawContext& context) const override;
  void set_tint(Color value) override { color = value; }
  void set_alpha(float value) override { color.a = value; }
};

// The size a text designed at `designed` pixels is drawn at in `rect`: grown by the player's text
// size as far as the rectangle holds it.
float drawn_text_size(World& world, std::string_view text, float designed, const ScreenRect& rect);

// Where a text of `lines` lines `size` pixels tall sits in `rect`: the first line's baseline point for
// the alignment. The lines together are centred, the others hanging below the first.
Vec2 text_anchor(const ScreenRect& rect, float size, TextAlign align, int lines = 1);
// How many lines `text` is drawn in.
int line_count(std::string_view text);

}  // namespace engine
