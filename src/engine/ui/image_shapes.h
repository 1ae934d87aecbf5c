#pragma once
// The primitives that draw a UI shape filling a screen rectangle, shared by images and controls.
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/dressing.h"
#include "engine/draw/hexagon.h"
#include "engine/ui/image.h"

namespace engine {

struct UiShape {
  ImageShape shape = ImageShape::Rect;
  float corner_radius = 0;  // pixels
  std::string glyph;
  Color color = Color::white();
  Color outline_color = Color::black();
  float outline_width = 0;  // pixels
  std::string icon;
  bool gradient = false;
  ShadowDepth shadow = ShadowDepth::None;
  float scale = 1;  // screen pixels per canvas unit, for the shadow
};

// A dressed look takes its gradient and shadow from `dressing`.
std::vector<DrawCommand> ui_shape_commands(const ScreenRect& rect, const UiShape& look, const Dressing& dressing);
// A pie of the ellipse inside `rect`, clockwise from the top (counter-clockwise if reversed).
std::vector<Vec2> pie_points(const ScreenRect& rect, float amount, bool reverse);

}  // namespace engine
