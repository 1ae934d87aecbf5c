/*
 * Turns an image's fields into draw commands. draw() settles whether there is anything to paint,
 * draw_filled() works out colour, look and clip in screen pixels, and ui_shape_commands() supplies
 * the primitives. A button on the same object alters the result: its disabled face, its tint and
 * its pressed state are read at each draw.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image_shapes.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/view_settings.h"

namespace engine {

void Image::describe(Describe<Image>& d) {
  d.field("color", &Image::color)
      .field("safe_color", &Image::safe_color)
      .field("shape", &Image::shape)
      .field("corner_radius", &Image::corner_radius)
      .field("glyph", &Image::glyph)
      .field("icon", &Image::icon)
      .field("gradient", &Image::gradient)
      .field("shadow", &Image::shadow)
      .field("outline_color", &Image::outline_color)
      .field("outline_width", &Image::outline_width)
      .field("fill_amount", &Image::fill_amount)
      .field("fill_method", &Image::fill_method)
      .field("fill_reverse", &Image::fill_reverse)
      .field("material", &Image::material)
      .field("blocks_pointer", &Image::blocks_pointer);
}

Color Image::drawn_color(bool colour_safe) const {
  const Button* button = get<Button>();
  // The disabled face replaces the colour whole, with neither tint nor the image's alpha applied.
  if (button && button->shows_disabled_face()) return button->disabled_face;
  // The safe colour keeps the alpha that animation gives the usual one.
  const Color own = colour_safe && safe_color.a > 0 ? Color{safe_color.r, safe_color.g, safe_color.b, color.a} : color;
  return button ? multiply(own, button->tint()) : own;
}

namespace {

// The part of r that a gauge shows. With x 10, width 200 and amount 0.25 it is 50 wide, starting
// at 10, or at 160 when reversed.
ScreenRect fill_clip(const ScreenRect& r, float amount, FillMethod method, bool reverse) {
  if (method == FillMethod::Horizontal) {
    float w = r.width * amount;
    return {reverse ? r.x + r.width - w : r.x, r.y, w, r.height};
  }
  float h = r.height * amount;
  return {r.x, reverse ? r.y + r.height - h : r.y, r.width, h};
}

}  // namespace

void Image::draw(DrawContext& context) const {
  RectTransform* rect = get<RectTransform>();
  float amount = std::isfinite(fill_amount) ? clamp01(fill_amount) : 1.0f;
  // Zero must stop here: a clip of zero width would mean no clipping and show the gauge full.
  if (!rect || amount <= 0) return;
  size_t first = context.list.commands().size();
  draw_filled(*rect, amount, context);
  place_among_world(*rect, context.list, first);
}

void Image::draw_filled(const RectTransform& rect, float amount, DrawContext& context) const {
  ScreenRect r = rect.screen_rect();
  float scale = rect.screen_scale();
  Color c = drawn_color(context.world.service<ViewSettings>().colour_safe);
  // A partial radial fill is a plain pie in the drawn colour; shape, icon, glyph, outline and
  // shadow count only at a full amount.
  if (amount < 1 && fill_method == FillMethod::Radial) {
    context.list.polygon(pie_points(r, amount, fill_reverse), c);
    return;
  }
  UiShape look{shape, corner_radius * scale, glyph, c, outline_color, outline_width * scale};
  look.icon = icon;
  look.gradient = gradient;
  look.shadow = shadow;
  look.scale = scale;
  if (const Button* button = get<Button>(); button && button->shows_disabled_face()) {
    // Only the rim's colour changes; its width is still outline_width, so 0 shows none.
    if (button->disabled_rim.a > 0) look.outline_color = button->disabled_rim;
    look.shadow = ShadowDepth::None;
  }
  // A button held down sinks: a little smaller, its shadow gone.
  if (const Button* button = get<Button>(); button && button->pressed && button->clickable()) {
    constexpr float kPressedScale = 0.94f;
    // Shrinks about the middle: 200 wide at x 100 becomes 188 wide at x 106.
    r = {r.x + r.width * (1 - kPressedScale) / 2, r.y + r.height * (1 - kPressedScale) / 2, r.width * kPressedScale,
         r.height * kPressedScale};
    look.shadow = ShadowDepth::None;
  }
  // Taken from r after any sinking, so the gauge's edge moves with the button.
  ScreenRect clip = amount < 1 ? fill_clip(r, amount, fill_method, fill_reverse) : ScreenRect{};
  for (DrawCommand& command : ui_shape_commands(r, look, context.dressing())) {
    command.clip = clip;
    context.list.add(std::move(command));
  }
}

}  // namespace engine
