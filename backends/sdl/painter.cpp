/*
 * Paints a draw list in its given order through an SDL renderer, mapping list coordinates, whose y
 * grows upward, to window pixels with a letterbox recomputed for each paint. Shapes that become
 * triangles gather in one mesh, while sprites, icons, text and large boxes go to the renderer
 * directly. Those direct draws flush the mesh first, as does a change of clip, so what was listed
 * earlier stays underneath. The window-space path is a single scratch buffer, so each shape has to
 * be consumed before the next one is built.
 */
#include "backends/sdl/painter.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/shapes.h"
#include "engine/draw/text_weight.h"

namespace hb {

using engine::DrawCommand;
using engine::Vec2;
using Kind = engine::DrawCommand::Kind;

namespace {
bool same(const PixelRect& a, const PixelRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Rectangles that do not overlap give a zero size, not a negative one: spans 0 to 10 and 20 to 30
// have left 20 and right 10, so the width is 0.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  int left = std::max(a.x, b.x);
  int top = std::max(a.y, b.y);
  int right = std::min(a.x + a.width, b.x + b.width);
  int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Eight copies around an icon or a text, `edge` pixels out, read as a rim at the sizes they are drawn;
// the rim fades with the face it surrounds.
template <class Put>
void put_rim(const DrawCommand& command, SDL_Color face, float edge, Put put) {
  SDL_Color rim = to_sdl(command.outline_color);
  // The product is computed as int, so it cannot overflow a byte: a rim alpha of 200 around a face
  // of 128 gives 100.
  rim.a = static_cast<Uint8>(rim.a * face.a / 255);
  for (int k = 0; k < 8; ++k) {
    float angle = static_cast<float>(k) * engine::kPi / 4;
    put(rim, Vec2{std::cos(angle) * edge, std::sin(angle) * edge});
  }
}
}  // namespace

// The result is opaque whatever the background's alpha: a channel of 0.8 becomes 0.44.
engine::Color bar_color(engine::Color background) {
  constexpr float kDim = 0.55f;
  return {background.r * kDim, background.g * kDim, background.b * kDim, 1};
}

Painter::Painter(SDL_Renderer& renderer, Fonts& fonts, std::filesystem::path icon_dir)
    : renderer_(renderer),
      text_(renderer, fonts),
      icons_(renderer, std::move(icon_dir)),
      dressed_(renderer),
      discs_(renderer, kDiscBudgetBytes) {}

void Painter::paint(const engine::DrawList& list) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  // The letterbox and the screen size are set before anything is drawn, because clearing, clipping
  // and every coordinate conversion read them.
  box_ = Letterbox(list.width, list.height, width, height);
  screen_ = {list.width, list.height};
  clear(list);
  for (const DrawCommand& command : list.commands()) paint_command(command);
  // The last shapes may still wait in the mesh, and they must be drawn before their clip is
  // lifted.
  flush();
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Painter::clear(const engine::DrawList& list) {
  SDL_RenderSetClipRect(&renderer_, nullptr);
  // Blending is off so that both colours replace what the last frame left, and goes back on for
  // the commands.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_Color bars = to_sdl(bar_color(list.background));
  SDL_SetRenderDrawColor(&renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(&renderer_);
  SDL_Color fill = to_sdl(list.background);
  SDL_SetRenderDrawColor(&renderer_, fill.r, fill.g, fill.b, 255);
  PixelRect screen = box_.viewport();
  SDL_Rect rect{screen.x, screen.y, screen.width, screen.height};
  SDL_RenderFillRect(&renderer_, &rect);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  // This record must match the renderer's real clip, since use_clip skips the SDL call when the
  // wanted clip equals it.
  clip_ = screen;
  SDL_RenderSetClipRect(&renderer_, &rect);
}

// A clip without a positive width means the whole letterboxed screen; any other is cut down to
// that screen, so nothing spills onto the bars.
void Painter::use_clip(const engine::ScreenRect& clip) {
  PixelRect wanted = box_.viewport();
  if (clip.width > 0) {
    Vec2 top_left = box_.to_window({clip.x, clip.y + clip.height});
    Vec2 bottom_right = box_.to_window({clip.x + clip.width, clip.y});
    // The clip rounds outward to whole pixels: edges at 10.4 and 20.2 start at 10 with width
    // ceil(10.2) = 11, so partly covered pixels stay in.
    PixelRect own{static_cast<int>(std::floor(top_left.x)), static_cast<int>(std::floor(top_left.y)),
                  static_cast<int>(std::ceil(bottom_right.x - std::floor(top_left.x))),
                  static_cast<int>(std::ceil(bottom_right.y - std::floor(top_left.y)))};
    wanted = intersect(wanted, own);
  }
  if (same(wanted, clip_)) return;
  // The gathered triangles belong to the old clip, so they are drawn before it changes.
  flush();
  clip_ = wanted;
  SDL_Rect rect{wanted.x, wanted.y, wanted.width, wanted.height};
  SDL_RenderSetClipRect(&renderer_, &rect);
}

void Painter::flush() {
  if (mesh_.empty()) return;
  const auto& vertices = mesh_.vertices();
  const auto& indices = mesh_.indices();
  SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  mesh_.clear();
}

// The result refers to the shared path buffer and holds only until the next shape is built there.
const std::vector<Vec2>& Painter::to_window(const std::vector<Vec2>& points) {
  path_.clear();
  for (Vec2 p : points) path_.push_back(box_.to_window(p));
  return path_;
}

void Painter::rect_path(const DrawCommand& command) {
  const engine::ScreenRect& r = command.rect;
  // A rect's y is its lower edge in list coordinates, so the window's top edge comes from y plus
  // height.
  Vec2 top_left = box_.to_window({r.x, r.y + r.height});
  float scale = box_.scale();
  rounded_rect_path(top_left.x, top_left.y, r.width * scale, r.height * scale, command.corner_radius * scale, path_);
}

void Painter::paint_command(const DrawCommand& command) {
  // A clip with width but no height hides everything. It is caught here because rounding outward
  // in use_clip could turn it into a row of pixels.
  if (command.clip.width > 0 && !(command.clip.height > 0)) return;
  use_clip(command.clip);
  if (clip_.width <= 0 || clip_.height <= 0) return;
  // Dressed fills branch off before the alpha test below, so a transparent base colour does not
  // drop them here.
  if (command.is_fill() && command.is_dressed()) {
    paint_dressed(command);
    return;
  }
  SDL_Color color = to_sdl(command.color);
  if (color.a == 0) return;
  float scale = box_.scale();
  float thickness = command.thickness * scale;
  switch (command.kind) {
    case Kind::Polygon:
      // The box shortcut answers false for shapes it does not take, and those go to the mesh as
      // triangles.
      if (!fill_upright_box(command.points, color)) mesh_.fill(to_window(command.points), color);
      break;
    case Kind::PolygonOutline: mesh_.stroke(to_window(command.points), thickness, color); break;
    case Kind::Circle:
      // Discs that are too large, or whose sprite has no texture, fall back to triangles.
      if (paint_disc(box_.to_window(command.center), command.radius * scale, color)) break;
      circle_path(box_.to_window(command.center), command.radius * scale, path_);
      mesh_.fill(path_, color);
      break;
    case Kind::CircleOutline:
      circle_path(box_.to_window(command.center), command.radius * scale, path_);
      mesh_.stroke(path_, thickness, color);
      break;
    case Kind::Line:
      if (command.points.size() >= 2) {
        mesh_.line(box_.to_window(command.points[0]), box_.to_window(command.points[1]), thickness, color);
      }
      break;
    case Kind::RoundedRect:
      rect_path(command);
      mesh_.fill(path_, color);
      break;
    case Kind::RoundedRectOutline:
      rect_path(command);
      mesh_.stroke(path_, thickness, color);
      break;
    case Kind::Text: paint_text(command); break;
    case Kind::Icon: paint_icon(command); break;
  }
}

// A large opaque upright box (a verge, a road) is a plain fill of rows, which the software renderer
// does many times faster than the same area in triangles.
bool Painter::fill_upright_box(const std::vector<Vec2>& points, SDL_Color color) {
  // The fill below runs without blending, so only opaque colours qualify.
  if (points.size() != 4 || color.a != 255) return false;
  Vec2 lo = points[0], hi = points[0];
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Each corner must lie on a vertical and a horizontal side of the bounding box, within 0.001
  // list units; a rotated square fails here.
  for (Vec2 p : points) {
    bool on_x = std::fabs(p.x - lo.x) < 1e-3f || std::fabs(p.x - hi.x) < 1e-3f;
    bool on_y = std::fabs(p.y - lo.y) < 1e-3f || std::fabs(p.y - hi.y) < 1e-3f;
    if (!on_x || !on_y) return false;
  }
  Vec2 top_left = box_.to_window({lo.x, hi.y});
  Vec2 bottom_right = box_.to_window({hi.x, lo.y});
  // Its edges snap to whole pixels, which only a large box hides.
  constexpr float kLargeArea = 30000;
  // The area is in window pixels: 200 x 150 just qualifies, while 200 x 100 goes to the mesh.
  if ((bottom_right.x - top_left.x) * (bottom_right.y - top_left.y) < kLargeArea) return false;
  // The size is the difference of rounded edges, not a rounded size, so boxes sharing an edge meet
  // without a gap: 10.4 to 210.6 becomes 10 to 211, 201 wide.
  SDL_FRect rect{std::round(top_left.x), std::round(top_left.y), std::round(bottom_right.x) - std::round(top_left.x),
                 std::round(bottom_right.y) - std::round(top_left.y)};
  // A box that rounds away to nothing counts as painted, so the caller does not send it to the
  // mesh.
  if (!(rect.w > 0 && rect.h > 0)) return true;
  flush();
  SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(&renderer_, &rect);
  // Later draws rely on blending for their soft edges, so it is restored at once.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

// Small plain discs (particles above all, by the hundred) are one white disc per size, tinted as it is
// blitted: a blit costs the software renderer a fraction of a disc's triangles.
bool Painter::paint_disc(Vec2 centre, float radius, SDL_Color color) {
  constexpr float kMaxDiscRadius = 32;
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius > 0) || radius > kMaxDiscRadius) return false;
  // Radii round up to half pixels so that at most 64 sizes exist: 5.3 becomes 5.5, stored as
  // "disc11" on a square of 13 pixels, which leaves a pixel on each side for the soft edge.
  const float quantized = std::ceil(radius * 2) / 2;
  const int side = static_cast<int>(std::ceil(quantized * 2)) + 2;
  Sprite disc = discs_.get("disc" + std::to_string(static_cast<int>(quantized * 2)), side, side, [&](SoftMesh& mesh) {
    std::vector<Vec2> path;
    circle_path({side / 2.0f, side / 2.0f}, quantized, path);
    mesh.fill_gradient(path, {{255, 255, 255, 255}, {255, 255, 255, 255}, 0, static_cast<float>(side)});
  });
  if (!disc.texture) return false;
  flush();
  // Discs of one size share a texture that keeps the previous tint, so colour and alpha are set
  // before each copy.
  SDL_SetTextureColorMod(disc.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(disc.texture, color.a);
  // The whole square shrinks by the rounding, so the disc gets its exact radius: 13 * 5.3 / 5.5 is
  // about 12.5 pixels.
  const float drawn = side * radius / quantized;
  SDL_FRect target{centre.x - drawn / 2, centre.y - drawn / 2, drawn, drawn};
  SDL_RenderCopyF(&renderer_, disc.texture, nullptr, &target);
  return true;
}

void Painter::paint_dressed(const DrawCommand& command) {
  WindowShape shape;
  shape.kind = command.kind;
  shape.scale = box_.scale();
  switch (command.kind) {
    case Kind::Circle:
      shape.centre = box_.to_window(command.center);
      shape.radius = command.radius * shape.scale;
      if (!(shape.radius > 0)) return;
      break;
    case Kind::RoundedRect: {
      const engine::ScreenRect& r = command.rect;
      Vec2 top_left = box_.to_window({r.x, r.y + r.height});
      shape.left = top_left.x;
      shape.top = top_left.y;
      shape.width = r.width * shape.scale;
      shape.height = r.height * shape.scale;
      shape.corner_radius =
          std::clamp(command.corner_radius * shape.scale, 0.0f, std::min(shape.width, shape.height) / 2);
      if (!(shape.width > 0 && shape.height > 0)) return;
      break;
    }
    default:
      for (Vec2 p : command.points) {
        // Points that are not finite are dropped, and fewer than three remaining points enclose
        // nothing to paint.
        if (std::isfinite(p.x) && std::isfinite(p.y)) shape.points.push_back(box_.to_window(p));
      }
      if (shape.points.size() < 3) return;
  }
  flush();
  dressed_.paint(command, shape);
}

void Painter::paint_icon(const DrawCommand& command) {
  const engine::ScreenRect& r = command.rect;
  float scale = box_.scale();
  // The icon is a square on the rect's shorter side, centred in it: a 60 x 40 rect at scale 2
  // gives 80 pixels.
  float side = std::min(r.width, r.height) * scale;
  SDL_Color color = to_sdl(command.color);
  if (color.a == 0 || !(side >= 1) || side > IconCache::kMaxSize) return;
  IconImage image = icons_.get(command.icon, side);
  if (!image.texture) return;
  flush();
  Vec2 centre = box_.to_window({r.x + r.width / 2, r.y + r.height / 2});
  SDL_FRect target{centre.x - side / 2, centre.y - side / 2, side, side};
  // Shadow, rim and face are the same texture, tinted and shifted, and are drawn in that order so
  // that the face ends up on top.
  auto blit = [&](SDL_Color tint, Vec2 shift) {
    SDL_SetTextureColorMod(image.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(image.texture, tint.a);
    SDL_FRect moved{target.x + shift.x, target.y + shift.y, target.w, target.h};
    SDL_RenderCopyF(&renderer_, image.texture, nullptr, &moved);
  };
  if (command.shadow.casts()) blit(to_sdl(command.shadow.color), {0, command.shadow.offset * scale});
  if (command.has_outline()) put_rim(command, color, command.outline_width * scale, blit);
  blit(color, {});
}

void Painter::paint_text(const DrawCommand& command) {
  SDL_Color color = to_sdl(command.color);
  float pixels = command.text_size * box_.scale();
  // Text under one pixel or over 2048 pixels high is skipped before any glyphs are asked for.
  if (color.a == 0 || !(pixels >= 1) || pixels > 2048) return;
  flush();
  float scale = box_.scale();
  if (command.shadow.casts()) put_text(command, to_sdl(command.shadow.color), {0, command.shadow.offset * scale});
  if (command.has_outline()) {
    // Unlike an icon's, a text's rim is at least one pixel out, so it does not vanish at small
    // scales.
    put_rim(command, color, std::max(1.0f, command.outline_width * scale),
            [&](SDL_Color rim, Vec2 shift) { put_text(command, rim, shift); });
  }
  put_text(command, color, {});
}

void Painter::put_text(const DrawCommand& command, SDL_Color color, Vec2 shift) {
  float pixels = command.text_size * box_.scale();
  // The weight depends on the text size and screen in list units, so resizing the window does not
  // change it.
  bool bold = engine::drawn_bold(command.text_size, screen_.x, screen_.y);
  TextImage image = text_.get(command.text, static_cast<int>(std::lround(pixels)), bold, color);
  if (!image.texture) return;
  // The command's centre is the anchor on the baseline; the ascent is subtracted below to find the
  // image's top.
  Vec2 anchor = box_.to_window(command.center) + shift;
  float left = anchor.x;
  if (command.align == engine::TextAlign::Center) left -= image.width / 2.0f;
  if (command.align == engine::TextAlign::Right) left -= image.width;
  // Whole pixels keep the glyphs as sharp as they were rendered.
  SDL_Rect target{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(anchor.y)) - image.ascent,
                  image.width, image.height};
  SDL_SetTextureAlphaMod(image.texture, color.a);
  SDL_RenderCopy(&renderer_, image.texture, nullptr, &target);
}

}  // namespace hb
