/*
 * Draws a component as a flat shape on the ground plane. draw picks the colours, works out lift
 * and yaw, and sends the corners from outline_points through scale, turn and camera; circles and
 * lines take paths of their own. An icon and a glyph follow with the same layer and order, so the
 * list's stable sort keeps them above the shape. The colours taken from the fields all pass
 * through shade, so tint, alpha and flash act on the parts alike.
 */
#include "engine/draw/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/dressing.h"
#include "engine/draw/hexagon.h"
#include "engine/view/view_settings.h"

namespace engine {

// Reflection knows the fields by these strings, not by the member names, so a renamed string no
// longer matches data written with the old one.
void Shape::describe(Describe<Shape>& d) {
  d.field("kind", &Shape::kind)
      .field("radius", &Shape::radius, not_negative())
      .field("size", &Shape::size)
      .field("corner_radius", &Shape::corner_radius, not_negative())
      .field("points", &Shape::points)
      .field("fill", &Shape::fill)
      .field("outline", &Shape::outline)
      .field("outline_width", &Shape::outline_width)
      .field("safe_fill", &Shape::safe_fill)
      .field("safe_outline", &Shape::safe_outline)
      .field("glyph", &Shape::glyph)
      .field("glyph_color", &Shape::glyph_color)
      .field("glyph_size", &Shape::glyph_size)
      .field("icon", &Shape::icon)
      .field("gradient", &Shape::gradient)
      .field("shadow", &Shape::shadow)
      .field("layer", &Shape::layer)
      .field("order", &Shape::order)
      .field("tint", &Shape::tint)
      .field("alpha", &Shape::alpha)
      .field("flash", &Shape::flash);
}

namespace {

// Arc steps per corner. Both ends are included, so a box has 4 times 7 points, even with a corner
// of 0, where each seven coincide.
constexpr int kCornerSegments = 6;

std::vector<Vec2> rounded_box(Vec2 half, float corner) {
  // A larger corner would push the arc centres past the middle. With half sizes (2, 1), a corner
  // of 3 becomes 1 and the centres lie at x = 1 and x = -1.
  corner = std::clamp(corner, 0.0f, std::min(half.x, half.y));
  const Vec2 centers[4] = {{half.x - corner, half.y - corner},
                           {-half.x + corner, half.y - corner},
                           {-half.x + corner, -half.y + corner},
                           {half.x - corner, -half.y + corner}};
  std::vector<Vec2> points;
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= kCornerSegments; ++i) {
      // Corner k sweeps from k to k + 1 quarter turns, which is why the centres are listed
      // counter-clockwise from +x, +y. For k = 1 and i = 3 the angle is 135 degrees.
      float a = (static_cast<float>(k) + static_cast<float>(i) / kCornerSegments) * 0.5f * kPi;
      points.push_back({centers[k].x + corner * std::cos(a), centers[k].y + corner * std::sin(a)});
    }
  }
  return points;
}

// The object's turn about y, read from where its right axis points: pitching it (a billboard) keeps
// the right axis level, so the shape stays flat on the ground.
float yaw_of(const Transform& t) {
  Vec3 right = t.right();
  // A right axis that points straight up or down has no direction on the ground to read.
  if (std::fabs(right.x) + std::fabs(right.z) < 1e-6f) return 0;
  // Minus z matches the turn in draw, which takes local +x to (cos, 0, -sin): a right axis of (0,
  // 0, -1) is a yaw of 90 degrees.
  return std::atan2(-right.z, right.x);
}

}  // namespace

// The tint comes first, then the flash lifts the result toward white without touching alpha: a
// tinted 0.4 with a flash of 0.25 becomes 0.55. An alpha that is not finite counts as 1, such a
// flash as 0.
Color Shape::shade(Color c) const {
  Color tinted = multiply(c, tint);
  tinted.a *= std::isfinite(alpha) ? clamp01(alpha) : 1.0f;
  if (float lift = std::isfinite(flash) ? clamp01(flash) : 0.0f; lift > 0) {
    tinted = {tinted.r + (1 - tinted.r) * lift, tinted.g + (1 - tinted.g) * lift, tinted.b + (1 - tinted.b) * lift,
              tinted.a};
  }
  return tinted;
}

// Corners in local ground coordinates about the object, before scale and turn. A circle has none
// and gives an empty list; draw handles it by radius.
std::vector<Vec2> Shape::outline_points() const {
  switch (kind) {
    case Kind::Hex: return hex_points({0, 0}, radius);
    case Kind::Box:
      return {{0.5f * size.x, 0.5f * size.y},
              {-0.5f * size.x, 0.5f * size.y},
              {-0.5f * size.x, -0.5f * size.y},
              {0.5f * size.x, -0.5f * size.y}};
    case Kind::RoundedBox: return rounded_box(size * 0.5f, corner_radius);
    case Kind::Polygon:
    case Kind::Line: return points;
    case Kind::Circle: break;
  }
  return {};
}

void Shape::draw(DrawContext& context) const {
  if (!context.camera) return;
  // The safe fill decides for both colours: if it is fully transparent, the normal fill and
  // outline are used together.
  const bool safe = context.world.service<ViewSettings>().colour_safe && safe_fill.a > 0;
  const Color face = safe ? safe_fill : fill;
  const Color rim = safe ? safe_outline : outline;
  const Transform& t = transform();
  Vec3 origin = t.position();
  Vec3 scale = t.lossy_scale();
  // A shadowed shape raised well above the ground (a piece being carried) looks lifted toward the eye:
  // larger, its shadow a depth deeper.
  const bool lifted = shadow != ShadowDepth::None && origin.y >= kLiftedHeight;
  if (lifted) scale = scale * kLiftedScale;
  ShadowDepth depth = shadow;
  // Steps to the next enumerator, so ShadowDepth must stay in order of depth. High has none after
  // it and is kept.
  if (lifted && shadow != ShadowDepth::High) depth = static_cast<ShadowDepth>(static_cast<int>(shadow) + 1);
  float yaw = yaw_of(t);
  float c = std::cos(yaw), s = std::sin(yaw);
  auto to_screen = [&](Vec2 local) {
    // Local y runs along world z. Scaling comes before the turn, so it follows the object's own
    // axes.
    float x = local.x * scale.x, z = local.y * scale.z;
    return context.to_screen(origin + Vec3{c * x + s * z, 0, -s * x + c * z});
  };
  float ppu = context.pixels_per_unit();
  // Circles, icons and glyphs have one size, so the larger ground scale counts; a mirrored axis
  // has a negative scale, hence the absolute values.
  float flat_scale = std::max(std::fabs(scale.x), std::fabs(scale.z));
  DrawList& list = context.list;
  Vec2 center = context.to_screen(origin);
  const bool dressed = gradient || depth != ShadowDepth::None;
  // A dressed fill carries its outline as a rim; the painters draw the two as one.
  auto dress = [&](DrawCommand& command) {
    // Shadows are measured for a screen 720 pixels wide; at 1080 they are 1.5 times as large.
    context.dressing().dress_fill(command, gradient, depth, context.list.width / 720.0f);
    if (outline_width > 0) {
      command.outline_color = shade(rim);
      command.outline_width = outline_width * ppu;
    }
  };
  if (kind == Kind::Circle) {
    float r = radius * flat_scale * ppu;
    list.circle(center, r, shade(face), layer, order);
    // back() is the fill just added, so it must be dressed before anything else joins the list.
    if (dressed) dress(list.back());
    if (outline_width > 0 && !dressed) list.circle_outline(center, r, shade(rim), outline_width * ppu, layer, order);
  } else if (kind == Kind::Line) {
    float width = std::max(outline_width, 0.0f) * ppu;
    // Each segment is a command of its own, in the fill colour and with the outline's width. Fewer
    // than two points draw nothing.
    for (size_t i = 1; i < points.size(); ++i)
      list.line(to_screen(points[i - 1]), to_screen(points[i]), shade(face), width, layer, order);
  } else {
    std::vector<Vec2> screen_points;
    for (Vec2 p : outline_points()) screen_points.push_back(to_screen(p));
    // Fewer than three points enclose no area.
    if (screen_points.size() >= 3) {
      list.polygon(screen_points, shade(face), layer, order);
      if (dressed) dress(list.back());
      if (outline_width > 0 && !dressed)
        list.polygon_outline(screen_points, shade(rim), outline_width * ppu, layer, order);
    }
  }
  if (!icon.empty()) {
    float side = glyph_size * flat_scale * ppu;
    // This reference must be finished with before the glyph is added, as that may move the
    // commands.
    DrawCommand& drawn =
        list.icon(icon, {center.x - side / 2, center.y - side / 2, side, side}, shade(glyph_color), layer, order);
    drawn.outline_color = shade(rim);
    // The rim grows with the icon but stays at least a pixel wide: 2 for a side of 48, 1 for a
    // side of 12.
    drawn.outline_width = std::max(1.0f, side / 24);
  }
  if (!glyph.empty()) {
    float pixels = glyph_size * flat_scale * ppu;
    // Text stands on its baseline and y points up, so it is lowered to look centred: by 14 pixels
    // at a size of 40.
    list.text(glyph, {center.x, center.y - 0.35f * pixels}, pixels, shade(glyph_color), TextAlign::Center, layer,
              order);
  }
}

}  // namespace engine
