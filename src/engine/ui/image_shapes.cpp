/*
 * Builds the draw commands for one look in one rectangle. An icon wins over everything else, then
 * a glyph over the shape; a gradient or shadow is laid on by building the plain look first and
 * dressing its commands. Plain shapes give a fill, followed by an outline of the same geometry
 * when the width is above 0.
 */
#include "engine/ui/image_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"

namespace engine {

std::vector<Vec2> pie_points(const ScreenRect& r, float amount, bool reverse) {
  Vec2 c{r.x + 0.5f * r.width, r.y + 0.5f * r.height};
  // Segments grow with the sweep, 48 for a whole turn and 12 for a quarter, but at least 2 so that
  // a sliver still has an area.
  int segments = std::max(2, static_cast<int>(std::ceil(48 * amount)));
  // Angles start at the top, a quarter turn from the x axis, and y points up, so a negative sweep
  // is clockwise: amount 0.25 runs from the top to the right.
  float sweep = 2 * kPi * amount * (reverse ? 1.0f : -1.0f);
  std::vector<Vec2> points{c};
  for (int i = 0; i <= segments; ++i) {
    float a = 0.5f * kPi + sweep * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back({c.x + 0.5f * r.width * std::cos(a), c.y + 0.5f * r.height * std::sin(a)});
  }
  return points;
}

namespace {

DrawCommand command_of(DrawCommand::Kind kind, Color color) {
  DrawCommand c;
  c.kind = kind;
  c.color = color;
  return c;
}

}  // namespace

std::vector<DrawCommand> ui_shape_commands(const ScreenRect& r, const UiShape& look, const Dressing& dressing) {
  std::vector<DrawCommand> out;
  Vec2 center{r.x + 0.5f * r.width, r.y + 0.5f * r.height};
  bool outline = look.outline_width > 0;
  if (!look.icon.empty()) {
    DrawCommand icon = command_of(DrawCommand::Kind::Icon, look.color);
    icon.icon = look.icon;
    icon.rect = r;
    if (outline) {
      icon.outline_color = look.outline_color;
      icon.outline_width = look.outline_width;
    }
    icon.shadow = dressing.shadow_of(look.shadow, look.scale, look.color.a);
    out.push_back(std::move(icon));
    return out;
  }
  const bool dressed = look.gradient || look.shadow != ShadowDepth::None;
  if (dressed) {
    // The copy has no gradient or shadow, so the inner call cannot come back to this branch. Its
    // outline is removed too, because a dressed shape carries the outline on the fill itself, not
    // as a second command.
    std::vector<DrawCommand> plain = ui_shape_commands(
        r,
        [&] {
          UiShape flat = look;
          flat.gradient = false;
          flat.shadow = ShadowDepth::None;
          flat.outline_width = 0;
          return flat;
        }(),
        dressing);
    for (DrawCommand& fill : plain) {
      dressing.dress_fill(fill, look.gradient, look.shadow, look.scale);
      if (outline) {
        fill.outline_color = look.outline_color;
        fill.outline_width = look.outline_width;
      }
    }
    return plain;
  }
  if (!look.glyph.empty()) {
    DrawCommand text = command_of(DrawCommand::Kind::Text, look.color);
    text.text = look.glyph;
    // Sized by the shorter side: in 200 x 100 the glyph is 80 pixels.
    text.text_size = 0.8f * std::min(r.width, r.height);
    text.center = text_anchor(r, text.text_size, TextAlign::Center);
    out.push_back(std::move(text));
    return out;
  }
  switch (look.shape) {
    case ImageShape::Circle: {
      float radius = 0.5f * std::min(r.width, r.height);
      DrawCommand fill = command_of(DrawCommand::Kind::Circle, look.color);
      fill.center = center;
      fill.radius = radius;
      out.push_back(fill);
      if (outline) {
        // Reuses the fill's centre and radius, so that both follow the same edge.
        fill.kind = DrawCommand::Kind::CircleOutline;
        fill.color = look.outline_color;
        fill.thickness = look.outline_width;
        out.push_back(fill);
      }
      break;
    }
    case ImageShape::Hex: {
      // A hexagon of radius R is 2R wide and sqrt(3) R high, so the tighter side decides: in 200 x
      // 100 the height limits R to about 57.7.
      float radius = std::min(0.5f * r.width, r.height / std::sqrt(3.0f));
      DrawCommand fill = command_of(DrawCommand::Kind::Polygon, look.color);
      fill.points = hex_points(center, radius);
      out.push_back(fill);
      if (outline) {
        fill.kind = DrawCommand::Kind::PolygonOutline;
        fill.color = look.outline_color;
        fill.thickness = look.outline_width;
        out.push_back(fill);
      }
      break;
    }
    case ImageShape::Rect:
    case ImageShape::Rounded: {
      // Held to half the shorter side, where the corners meet: 30 on a 100 x 40 rectangle becomes
      // 20. A plain rectangle is a rounded one with corner 0.
      float corner =
          look.shape == ImageShape::Rounded ? std::min(look.corner_radius, 0.5f * std::min(r.width, r.height)) : 0;
      DrawCommand fill = command_of(DrawCommand::Kind::RoundedRect, look.color);
      fill.rect = r;
      // A negative radius, or one from a negative size, ends as square corners.
      fill.corner_radius = std::max(corner, 0.0f);
      out.push_back(fill);
      if (outline) {
        fill.kind = DrawCommand::Kind::RoundedRectOutline;
        fill.color = look.outline_color;
        fill.thickness = look.outline_width;
        out.push_back(fill);
      }
      break;
    }
  }
  return out;
}

}  // namespace engine
