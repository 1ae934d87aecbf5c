/*
 * Turns a style's numbers into the colours and shadows of single draw commands.
 */
#include "engine/draw/dressing.h"

namespace engine {

// Each channel covers `amount` of its remaining way to 1: 0.2 lifted by 0.5 gives 0.6.
Color lighter(Color c, float amount) {
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Shadow Dressing::shadow_of(ShadowDepth depth, float scale, float fade) const {
  Depth drawn;
  switch (depth) {
    case ShadowDepth::None: return {};
    case ShadowDepth::Low: drawn = low; break;
    case ShadowDepth::Mid: drawn = mid; break;
    case ShadowDepth::High: drawn = high; break;
  }
  Color color = shadow_ink;
  // Replaces the ink's own alpha; the depth and the fade alone decide how strong the shadow is.
  color.a = drawn.alpha * clamp01(fade);
  return {drawn.offset * scale, drawn.blur * scale, color};
}

void Dressing::dress_fill(DrawCommand& fill, bool gradient, ShadowDepth depth, float scale) const {
  if (gradient) fill.top_color = lighter(fill.color, top_lift);
  // The fill's alpha is the fade, so a half-transparent fill casts half the shadow.
  fill.shadow = shadow_of(depth, scale, fill.color.a);
}

Shadow Dressing::text_shadow(float outline_width, float fade) const {
  Color color = shadow_ink;
  color.a = text_shadow_alpha * fade;
  return {outline_width + 1, 0, color};
}

}  // namespace engine
