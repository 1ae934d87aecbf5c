#pragma once
// Depth as the draw list carries it: a fill that runs from a lighter top shade, and a soft shadow of
// one of three depths. How much lighter, and which shadows, is a style the game gives the drawing;
// the plain style lifts nothing and casts no shadow.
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
Color lighter(Color c, float amount);
// The colour times `factor`; alpha kept.
Color darker(Color c, float factor);

struct Dressing {
  // A shadow at one screen pixel per reference pixel.
  struct Depth {
    float offset = 0;
    float blur = 0;
    float alpha = 0;
  };

  Color shadow_ink = Color::black();
  Depth low, mid, high;
  // How far a gradient's top shade is lifted toward white.
  float top_lift = 0;
  // An outlined text casts the ink, unblurred, its outline's width and a pixel below, this opaque.
  float text_shadow_alpha = 0;

  // The shadow of a depth, its offset and blur times `scale` (screen pixels per reference pixel), its
  // alpha times `fade`.
  Shadow shadow_of(ShadowDepth depth, float scale = 1, float fade = 1) const;
  // Gives a fill its gradient (from its top shade) when asked, and the shadow of `depth`.
  void dress_fill(DrawCommand& fill, bool gradient, ShadowDepth depth, float scale) const;
  // The shadow under a text outlined `outline_width` pixels wide, its alpha times `fade`.
  Shadow text_shadow(float outline_width, float fade) const;
};

}  // namespace engine
