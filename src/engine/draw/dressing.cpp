#include "engine/draw/dressing.h"

namespace engine {

Color lighter(Color c, float amount) {
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Shadow shadow_of(ShadowDepth depth, float scale, float fade) {
  constexpr Color kShadowInk{0x1A / 255.0f, 0x10 / 255.0f, 0x30 / 255.0f, 1};
  float offset = 0, blur = 0, alpha = 0;
  switch (depth) {
    case ShadowDepth::None: return {};
    case ShadowDepth::Low: offset = 4, blur = 8, alpha = 0.25f; break;
    case ShadowDepth::Mid: offset = 6, blur = 14, alpha = 0.30f; break;
    case ShadowDepth::High: offset = 12, blur = 30, alpha = 0.35f; break;
  }
  Color color = kShadowInk;
  color.a = alpha * clamp01(fade);
  return {offset * scale, blur * scale, color};
}

void dress_fill(DrawCommand& fill, bool gradient, ShadowDepth depth, float scale) {
  if (gradient) fill.top_color = lighter(fill.color);
  fill.shadow = shadow_of(depth, scale, fill.color.a);
}

}  // namespace engine
