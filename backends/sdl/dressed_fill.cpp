/*
 * Paints a filled shape as a cached picture and copies it into place, so a shape met again skips
 * the rasterizing. paint() snaps a copy of the shape to whole pixels, then sizes a sprite around
 * it with room for the rim, the blur and the shadow's drop. It spells the look into key_ and asks
 * sprites_ for that key, handing over a callback that builds the mesh. Position and fade stay out
 * of the key: the first goes into the target rectangle, the second into the texture's alpha.
 */
#include "backends/sdl/dressed_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backends/sdl/mesh.h"
#include "backends/sdl/shapes.h"

namespace hb {

using engine::Vec2;
using Kind = engine::DrawCommand::Kind;

namespace {

// A quarter pixel is finer than the eye tells apart, and coarse enough that the same shape drawn
// again finds its sprite.
long quantized(float value) { return std::lround(value * 4); }

// The comma closes each number; without it 1 and 23 would spell the same key as 12 and 3.
void append(std::string& key, float value) {
  key += std::to_string(quantized(value));
  key += ',';
}

// Eight hex digits and the terminator need nine of the twelve bytes. The fixed width makes a
// separator needless.
void append(std::string& key, SDL_Color c) {
  char text[12];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  key += text;
}

// The shape's outline moved `grow` pixels outward, relative to `origin`.
void outline_of(const WindowShape& shape, Vec2 origin, float grow, std::vector<Vec2>& out) {
  switch (shape.kind) {
    // A negative `grow` shrinks the shape, so a rim wider than the circle would push the radius
    // below zero; the clamp stops it at a point.
    case Kind::Circle: circle_path(shape.centre - origin, std::max(0.0f, shape.radius + grow), out); return;
    case Kind::RoundedRect:
      rounded_rect_path(shape.left - origin.x - grow, shape.top - origin.y - grow, shape.width + 2 * grow,
                        shape.height + 2 * grow, std::max(0.0f, shape.corner_radius + grow), out);
      return;
    default: {
      std::vector<Vec2> moved;
      for (Vec2 p : shape.points) moved.push_back(p - origin);
      if (grow == 0) {
        out = std::move(moved);
        return;
      }
      offset_path(moved, grow, out);
      return;
    }
  }
}

struct Bounds {
  Vec2 lo, hi;
};

Bounds bounds_of(const WindowShape& shape) {
  switch (shape.kind) {
    case Kind::Circle:
      return {shape.centre - Vec2{shape.radius, shape.radius}, shape.centre + Vec2{shape.radius, shape.radius}};
    case Kind::RoundedRect: return {{shape.left, shape.top}, {shape.left + shape.width, shape.top + shape.height}};
    default: {
      // Starts from the first point, so there must be one; paint() turns away polygons with fewer
      // than three before it gets here.
      Bounds b{shape.points[0], shape.points[0]};
      for (Vec2 p : shape.points) {
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
      }
      return b;
    }
  }
}

// Moves the shape so that its top-left corner lies on a whole pixel; answers that corner.
Vec2 snap(WindowShape& shape) {
  Bounds b = bounds_of(shape);
  // A corner at (10.3, 4.6) gives the shift (-0.3, 0.4) and lands on (10, 5). The size is
  // untouched.
  Vec2 shift{std::round(b.lo.x) - b.lo.x, std::round(b.lo.y) - b.lo.y};
  shape.centre = shape.centre + shift;
  shape.left += shift.x;
  shape.top += shift.y;
  for (Vec2& p : shape.points) p = p + shift;
  return b.lo + shift;
}

}  // namespace

void DressedFill::paint(const engine::DrawCommand& command, const WindowShape& given) {
  if (given.kind == Kind::Polygon && given.points.size() < 3) return;
  WindowShape shape = given;
  const Vec2 corner = snap(shape);
  const Bounds b = bounds_of(shape);
  const float rim = command.has_outline() ? command.outline_width * shape.scale : 0;
  const bool shadowed = command.shadow.casts();
  const float blur = shadowed ? std::max(0.0f, command.shadow.blur * shape.scale) : 0;
  const float drop = shadowed ? std::round(command.shadow.offset * shape.scale) : 0;
  // Room on each side for the half of the rim that lies outside the shape, the blur and a margin
  // of 2. For a circle of radius 10 with rim 2 and blur 4 this is 7, so the sprite is 20 + 2 * 7 =
  // 34 wide; a drop of 3 makes it 37 high. A negative drop moves the origin up instead. Corner,
  // pad and drop are whole numbers, hence so is the origin.
  const float pad = std::ceil(rim / 2 + blur + 2);
  const Vec2 origin{corner.x - pad, corner.y - pad + std::min(0.0f, drop)};
  const int width = static_cast<int>(std::ceil(b.hi.x - origin.x + pad));
  const int height = static_cast<int>(std::ceil(b.hi.y - origin.y + pad + std::max(0.0f, drop)));
  if (!(width > 0 && height > 0)) return;

  // A shape that fades keeps its one sprite: the fade goes on as the texture's alpha.
  const float fade = engine::clamp01(command.color.a);
  // Must come before `unfaded`, which divides by the fade.
  if (!(fade > 0)) return;
  auto unfaded = [fade](engine::Color c) {
    // The alpha modulation multiplies the whole sprite by the fade later, so it is divided out
    // here: with fade 0.5, a shadow of alpha 0.25 is stored as 0.5 and shows as 0.25 again.
    c.a = engine::clamp01(c.a / fade);
    return to_sdl(c);
  };
  const SDL_Color bottom = unfaded(command.color);
  const SDL_Color top = unfaded(command.top_color.value_or(command.color));
  const SDL_Color rim_color = unfaded(command.outline_color);
  const SDL_Color shadow_color = unfaded(command.shadow.color);
  // Whatever changes the picture has to enter the key, or two different looks would share one
  // sprite. Lengths are already in window pixels, so the scale needs no entry of its own.
  key_.assign(1, static_cast<char>('a' + static_cast<int>(shape.kind)));
  switch (shape.kind) {
    case Kind::Circle: append(key_, shape.radius); break;
    case Kind::RoundedRect:
      append(key_, shape.width);
      append(key_, shape.height);
      append(key_, shape.corner_radius);
      break;
    default:
      for (Vec2 p : shape.points) {
        // Relative to the snapped corner, so the same polygon elsewhere in the window gives the
        // same key.
        append(key_, p.x - corner.x);
        append(key_, p.y - corner.y);
      }
  }
  key_ += '|';
  append(key_, top);
  append(key_, bottom);
  key_ += '|';
  append(key_, rim);
  append(key_, rim_color);
  key_ += '|';
  append(key_, blur);
  append(key_, drop);
  append(key_, shadow_color);

  const Vec2 local_origin = origin;
  Sprite sprite = sprites_.get(key_, width, height, [&](SoftMesh& mesh) {
    std::vector<Vec2> path;
    const float top_y = b.lo.y - local_origin.y, bottom_y = b.hi.y - local_origin.y;
    if (shadowed) {
      // Taking the drop off the origin moves the outline down by that much within the sprite.
      outline_of(shape, local_origin - Vec2{0, drop}, rim / 2, path);
      mesh.shadow(path, blur, shadow_color);
    }
    if (rim > 0) {
      outline_of(shape, local_origin, rim / 2, path);
      mesh.fill_gradient(path, {rim_color, rim_color, top_y, bottom_y});
    }
    // The layers go back to front. The rim is a full shape grown by half its width, and the fill,
    // shrunk by the same half, covers its middle: a rim of 4 shows as a band from 2 outside the
    // edge to 2 inside.
    outline_of(shape, local_origin, -rim / 2, path);
    mesh.fill_gradient(path, {top, bottom, top_y + rim / 2, bottom_y - rim / 2});
  });
  if (!sprite.texture) return;
  SDL_Rect target{static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)), sprite.width,
                  sprite.height};
  // Set before each copy because one sprite serves shapes at different fades; 0.5 becomes 128.
  SDL_SetTextureAlphaMod(sprite.texture, static_cast<Uint8>(std::lround(fade * 255)));
  SDL_RenderCopy(&renderer_, sprite.texture, nullptr, &target);
}

}  // namespace hb
