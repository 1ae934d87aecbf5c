/*
 * Draws a label in its rectangle's screen box. The font size is first turned into pixels, then
 * fitted to the box, and only then used to find the baseline, which depends on the final size.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/dressing.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_fit.h"
#include "engine/view/view_settings.h"

namespace engine {

void Text::describe(Describe<Text>& d) {
  d.field("text", &Text::text)
      .field("font_size", &Text::font_size)
      .field("color", &Text::color)
      .field("align", &Text::align)
      .field("outline_color", &Text::outline_color)
      .field("outline_width", &Text::outline_width);
}

// A trailing newline counts as one more line, and an empty text as one.
int line_count(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

Vec2 text_anchor(const ScreenRect& rect, float size, TextAlign align, int lines) {
  // The baseline sits about a third of the line below the middle, which centres capitals; the first of
  // several lines rises by half of what the others take below it.
  float rise = 0.5f * kLineSkip * size * static_cast<float>(std::max(lines, 1) - 1);
  // Two lines of size 20 in a box 100 high at y 0 start at 50 - 7 + 11.64 = 54.64.
  float baseline = rect.y + 0.5f * rect.height - 0.35f * size + rise;
  switch (align) {
    case TextAlign::Left: return {rect.x, baseline};
    case TextAlign::Right: return {rect.x + rect.width, baseline};
    case TextAlign::Center: break;
  }
  return {rect.x + 0.5f * rect.width, baseline};
}

float drawn_text_size(World& world, std::string_view text, float designed, const ScreenRect& rect) {
  const float scale = world.service<ViewSettings>().text_scale;
  // Designed at 20 with a scale of 1.5, a text is drawn at 30, at 24 if only that fits, and still
  // at 20 if even that does not.
  return fitted_text_size(text, designed, scale, {rect.width, rect.height});
}

void Text::draw(DrawContext& context) const {
  RectTransform* rect = get<RectTransform>();
  if (!rect || text.empty()) return;
  ScreenRect r = rect->screen_rect();
  float pixels = drawn_text_size(context.world, text, font_size * rect->screen_scale(), r);
  size_t first = context.list.commands().size();
  context.list.text(text, text_anchor(r, pixels, align, line_count(text)), pixels, color, align);
  if (outline_width > 0) {
    // Refers to the text command just added, so it must be used before anything else joins the
    // list.
    DrawCommand& drawn = context.list.back();
    float width = outline_width * rect->screen_scale();
    drawn.outline_color = outline_color;
    // The outline fades with the text: 0.8 under a text alpha of 0.5 becomes 0.4.
    drawn.outline_color.a *= color.a;
    drawn.outline_width = width;
    drawn.shadow = context.dressing().text_shadow(width, color.a);
  }
  place_among_world(*rect, context.list, first);
}

}  // namespace engine
