#pragma once
// The game's depth as the draw list carries it: the top shade of a gradient, the darker shade of a rim,
// and the three shadow depths, in screen pixels.
#include "engine/core/field_enum.h"
#include "engine/draw/draw_list.h"

namespace engine {

enum class ShadowDepth { None, Low, Mid, High };

template <>
struct EnumNames<ShadowDepth> {
  static constexpr std::pair<ShadowDepth, const char*> kNames[] = {
      {ShadowDepth::None, "none"}, {ShadowDepth::Low, "low"}, {ShadowDepth::Mid, "mid"}, {ShadowDepth::High, "high"}};
};

// The colour lifted `amount` of the way toward white; alpha kept.
Color lighter(Color c, float amount = 0.22f);
// The colour times `factor`; alpha kept.
Color darker(Color c, float factor = 0.62f);

// The shadow of a depth, its offset and blur times `scale` (screen pixels per reference pixel), its
// alpha times `fade`.
Shadow shadow_of(ShadowDepth depth, float scale = 1, float fade = 1);

// Gives a fill its gradient (from its top shade) when asked, and the shadow of `depth`.
void dress_fill(DrawCommand& fill, bool gradient, ShadowDepth depth, float scale);

}  // namespace engine
