// What the game's look costs on the software renderer at 720 x 1280, on a hand-built frame as busy as
// the busiest moment of a battle (a dressed lane, the fort, 30 cells and pieces, 40 enemies, 60
// projectiles with trails, explosion rings, floating numbers, the HUD), all with gradients, shadows and
// icons. Painted two ways: every shape's triangles each frame, and each kind of shape rasterized once
// into the sprite cache and blitted. Also what the icon and sprite caches hold for it, and an icon's
// first rasterization.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "backends/sdl/icon_cache.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/shapes.h"
#include "backends/sdl/soft_mesh.h"
#include "backends/sdl/sprite_cache.h"
#include "game/game.h"

namespace {

using engine::Vec2;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kPi = 3.14159265f;
// The lane fills rows 0 to 560, and the fort's 70-pixel band starts here. Both painters and the
// height of the decorations depend on it.
constexpr float kLaneBottom = 560;

// Takes 0xRRGGBB. Each cast keeps only the low eight bits, so the shifts need no masks: 0x3F8F4A
// >> 8 is 0x3F8F, which leaves 0x8F as green.
SDL_Color rgb(unsigned value, Uint8 alpha = 255) {
  return {static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8), static_cast<Uint8>(value), alpha};
}

// Moves each channel a fifth of the way to white and keeps alpha. A channel of 112 becomes 112 +
// 143 / 5 = 140, and the sum cannot pass 255.
SDL_Color lifted(SDL_Color c) {
  return {static_cast<Uint8>(c.r + (255 - c.r) / 5), static_cast<Uint8>(c.g + (255 - c.g) / 5),
          static_cast<Uint8>(c.b + (255 - c.b) / 5), c.a};
}

const SDL_Color kShadow = rgb(0x1A1030, 70);
// Indexed by the same kind as kWeaponIcons. The code that picks a kind takes it modulo 6, so these
// tables and kEnemyIcons must keep six entries each.
const unsigned kWeaponColors[] = {0xF2C14E, 0x4ECDC4, 0x9B8CFF, 0xFF8C42, 0xE05263, 0x7BD389};
const char* const kWeaponIcons[] = {"weapon-blaster", "weapon-scatter", "weapon-arc",
                                    "weapon-lancer",  "weapon-mortar",  "weapon-dynamo"};
const char* const kEnemyIcons[] = {"enemy-grunt", "enemy-scout", "enemy-brute",
                                   "enemy-bat",   "enemy-wisp",  "enemy-spitter"};

// One kind of shape of the frame, drawn in its own box from the box's top-left corner.
enum class Shape { Decoration, Cell, Piece, Enemy, Projectile, Ring, Pill, Button, Counter };

// The variant colours only pieces and projectiles, but it is part of the sprite key for every
// shape.
struct Item {
  Shape shape;
  int variant;  // weapon or enemy kind
  float x, y;   // the box's top-left corner
};

// Vector order is paint order, and all icons go over all items. The ids point at string literals,
// so nothing here owns them.
struct Frame {
  std::vector<Item> items;
  struct Icon {
    const char* id;
    SDL_FRect rect;
    SDL_Color color;
  };
  std::vector<Icon> icons;
};

// Each box is also the size of the shape's sprite, so it has to hold everything draw_shape paints,
// shadow included. A cell's corners lie at 48 - 43 = 5 and 48 + 43 = 91, which leaves 5 pixels on
// either side in a width of 96. Change the two functions together.
void box_of(Shape shape, int& width, int& height) {
  switch (shape) {
    case Shape::Decoration: width = height = 24; return;
    case Shape::Cell: width = 96, height = 100; return;
    case Shape::Piece: width = 68, height = 72; return;
    case Shape::Enemy: width = 56, height = 64; return;
    case Shape::Projectile: width = 16, height = 48; return;
    case Shape::Ring: width = height = 104; return;
    case Shape::Pill: width = 48, height = 30; return;
    case Shape::Button: width = 216, height = 96; return;
    case Shape::Counter: width = 232, height = 80; return;
  }
}

// The first corner lies straight to the right, so the top and bottom edges are flat: radius 43
// gives 86 across and about 74.5 high. `dy` lowers the whole outline, which the shadows use.
std::vector<Vec2> hexagon(Vec2 centre, float radius, float dy = 0) {
  std::vector<Vec2> points;
  for (int i = 0; i < 6; ++i) {
    const float angle = kPi / 3 * static_cast<float>(i);
    points.push_back({centre.x + radius * std::cos(angle), centre.y + dy + radius * std::sin(angle)});
  }
  return points;
}

// A radius of 0 gives the plain rectangles of the background, and half the height gives round
// ends, as on the pill (24 and 12).
std::vector<Vec2> rounded(float x, float y, float w, float h, float r) {
  std::vector<Vec2> path;
  hb::rounded_rect_path(x, y, w, h, r, path);
  return path;
}

std::vector<Vec2> disc(Vec2 centre, float radius) {
  std::vector<Vec2> path;
  hb::circle_path(centre, radius, path);
  return path;
}

// Runs from the lifted colour at `top` to the colour itself at `bottom`. Both are in the path's
// own coordinates, so callers must add the shape's oy to them.
void fill(hb::SoftMesh& mesh, const std::vector<Vec2>& path, SDL_Color color, float top, float bottom) {
  mesh.fill_gradient(path, {lifted(color), color, top, bottom});
}

// The shape at (ox, oy): the same triangles whether painted into the frame or into a sprite.
void draw_shape(hb::SoftMesh& mesh, const Item& item, float ox, float oy) {
  const SDL_Color weapon = rgb(kWeaponColors[item.variant % 6]);
  switch (item.shape) {
    case Shape::Decoration: fill(mesh, hexagon({ox + 12, oy + 12}, 10), rgb(0x3F8F4A), oy + 2, oy + 22); break;
    case Shape::Cell:
      // Shadows go into the mesh before the fill, because later triangles cover earlier ones.
      mesh.shadow(hexagon({ox + 48, oy + 48}, 43, 4), 8, kShadow);
      fill(mesh, hexagon({ox + 48, oy + 48}, 43), rgb(0x4B5FB8), oy + 5, oy + 91);
      break;
    case Shape::Piece:
      mesh.shadow(hexagon({ox + 34, oy + 34}, 30, 4), 8, kShadow);
      fill(mesh, hexagon({ox + 34, oy + 34}, 30), weapon, oy + 4, oy + 64);
      break;
    case Shape::Enemy:
      mesh.shadow(rounded(ox + 8, oy + 44, 40, 12, 6), 8, kShadow);
      fill(mesh, disc({ox + 28, oy + 28}, 22), rgb(0xB5485A), oy + 6, oy + 50);
      break;
    case Shape::Projectile:
      // The trail has one colour throughout and fades only in alpha, from 0 at the top to full at
      // oy + 36. It bypasses fill(), which would lighten the top and keep it opaque. The disc then
      // covers the trail's end from oy + 32.
      mesh.fill_gradient(rounded(ox + 5, oy, 6, 36, 3),
                         {SDL_Color{weapon.r, weapon.g, weapon.b, 0}, weapon, oy, oy + 36});
      fill(mesh, disc({ox + 8, oy + 38}, 6), weapon, oy + 32, oy + 44);
      break;
    case Shape::Ring: mesh.shadow(disc({ox + 52, oy + 52}, 40), 20, rgb(0xFF8C42, 120)); break;
    case Shape::Pill: fill(mesh, rounded(ox + 2, oy + 3, 44, 24, 12), rgb(0xF25F5C), oy + 3, oy + 27); break;
    case Shape::Button:
      mesh.shadow(rounded(ox + 8, oy + 8, 200, 72, 16), 14, kShadow);
      // The dark slab sits 6 pixels below the face, so only its rows from oy + 80 to oy + 86 show,
      // as the button's lower edge.
      fill(mesh, rounded(ox + 8, oy + 14, 200, 72, 16), rgb(0x8F3A38), oy + 14, oy + 86);
      fill(mesh, rounded(ox + 8, oy + 8, 200, 72, 16), rgb(0xF25F5C), oy + 8, oy + 80);
      break;
    case Shape::Counter:
      mesh.shadow(rounded(ox + 6, oy + 6, 220, 64, 32), 8, kShadow);
      fill(mesh, rounded(ox + 6, oy + 6, 220, 64, 32), rgb(0x2B2340), oy + 6, oy + 70);
      break;
  }
}

// Positions come from multiples taken modulo a range, not from random numbers, so both ways of
// painting get the same frame on every run.
Frame busiest_battle() {
  Frame frame;
  for (int d = 0; d < 40; ++d) {
    // Odd ones go left of the road and even ones right of it. With a box of 24 they end by x = 231
    // and x = 701, clear of the road's 250 to 470 and of the screen's edge.
    const float x = d % 2 ? 28.0f + static_cast<float>((d * 37) % 180) : 488.0f + static_cast<float>((d * 53) % 190);
    frame.items.push_back({Shape::Decoration, 0, x, 8.0f + static_cast<float>(d) * 13.5f});
  }
  frame.icons.push_back({"base", {330, 562, 60, 60}, rgb(0xFFFFFF)});
  for (int column = 0; column < 6; ++column) {
    for (int row = 0; row < 5; ++row) {
      // Columns are 67.5 apart and rows 78, with odd columns half a row (39) lower, so the
      // hexagons interlock with a small gap. The first cell's centre is at (191.25, 744).
      const float cx = 360 + (static_cast<float>(column) - 2.5f) * 67.5f;
      const float cy = 900 + (static_cast<float>(row) - 2) * 78 + static_cast<float>(column % 2) * 39;
      const int kind = (column + row) % 6;
      frame.items.push_back({Shape::Cell, 0, cx - 48, cy - 48});
      frame.items.push_back({Shape::Piece, kind, cx - 34, cy - 34});
      frame.icons.push_back({kWeaponIcons[kind], {cx - 20, cy - 20, 40, 40}, rgb(0xFFFFFF)});
    }
  }
  for (int e = 0; e < 40; ++e) {
    const float x = 60 + static_cast<float>((e * 83) % 600), y = 40 + static_cast<float>((e * 47) % 480);
    // The 28 is the disc's centre within the enemy's box, so body and icon share the centre (x,
    // y).
    frame.items.push_back({Shape::Enemy, e % 6, x - 28, y - 28});
    frame.icons.push_back({kEnemyIcons[e % 6], {x - 16, y - 16, 32, 32}, rgb(0xFFFFFF)});
  }
  for (int p = 0; p < 60; ++p) {
    frame.items.push_back(
        {Shape::Projectile, p % 6, 72 + static_cast<float>((p * 61) % 560), 120 + static_cast<float>((p * 29) % 640)});
  }
  for (int r = 0; r < 8; ++r) frame.items.push_back({Shape::Ring, 0, 48.0f + r * 70, 248.0f + (r % 3) * 60});
  for (int n = 0; n < 20; ++n) {
    frame.items.push_back(
        {Shape::Pill, 0, 60 + static_cast<float>((n * 97) % 600), 60 + static_cast<float>((n * 71) % 440)});
  }
  for (int b = 0; b < 3; ++b) {
    frame.items.push_back({Shape::Button, 0, 22 + b * 230.0f, 1172});
    frame.icons.push_back({"fight", {44 + b * 230.0f, 1196, 40, 40}, rgb(0xFFFFFF)});
  }
  frame.items.push_back({Shape::Counter, 0, 464, 18});
  frame.icons.push_back({"coin", {486, 32, 48, 48}, rgb(0xFFC23D)});
  return frame;
}

struct Canvas {
  // The order of these members matters: the renderer draws into the surface, so it must be created
  // after it and destroyed before it.
  hb::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  hb::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  SDL_Renderer* get() const { return renderer.get(); }
};

void render(SDL_Renderer* renderer, const hb::SoftMesh& mesh) {
  // With no texture, the colours come from the vertices alone. The whole mesh goes out in one
  // call, three indices to a triangle.
  SDL_RenderGeometry(renderer, nullptr, mesh.vertices().data(), static_cast<int>(mesh.vertices().size()),
                     mesh.indices().data(), static_cast<int>(mesh.indices().size()));
}

// A gradient across the whole width, row by row without blending: the sky, the verge, the road, the fort.
void opaque_rows(SDL_Renderer* renderer, int left, int top, int width, int height, SDL_Color a, SDL_Color b) {
  // Without blending each row simply overwrites what is below it. The mode is state of the
  // renderer, so it is set back to blending at the end.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  const hb::VerticalGradient gradient{a, b, static_cast<float>(top), static_cast<float>(top + height)};
  for (int y = top; y < top + height; ++y) {
    const SDL_Color c = gradient.at(static_cast<float>(y));
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    const SDL_Rect row{left, y, width, 1};
    SDL_RenderFillRect(renderer, &row);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void paint_icons(SDL_Renderer* renderer, hb::IconCache& icons, const Frame& frame) {
  for (const Frame::Icon& icon : frame.icons) {
    hb::IconImage image = icons.get(icon.id, icon.rect.w);
    // An icon without a texture is skipped here, and count() fails the run if the cache reports
    // problems.
    if (!image.texture) continue;
    // The tint stays on the texture, and items can share one, so it is set before every copy.
    // White leaves the icon's own colours.
    SDL_SetTextureColorMod(image.texture, icon.color.r, icon.color.g, icon.color.b);
    SDL_RenderCopyF(renderer, image.texture, nullptr, &icon.rect);
  }
}

void paint_with_triangles(Canvas& canvas, hb::IconCache& icons, const Frame& frame, hb::SoftMesh& mesh) {
  SDL_Renderer* renderer = canvas.get();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // The mesh is reused between frames, and without this each frame would add its triangles to the
  // last one's.
  mesh.clear();
  fill(mesh, rounded(0, 0, kWidth, kHeight, 0), rgb(0x708CFF), 0, kHeight);
  fill(mesh, rounded(0, 0, kWidth, kLaneBottom, 0), rgb(0x7CC46A), 0, kLaneBottom);
  fill(mesh, rounded(250, 0, 220, kLaneBottom, 0), rgb(0xE6D3A3), 0, kLaneBottom);
  fill(mesh, rounded(0, kLaneBottom, kWidth, 70, 0), rgb(0x6B5B8E), kLaneBottom, kLaneBottom + 70);
  for (const Item& item : frame.items) draw_shape(mesh, item, item.x, item.y);
  render(renderer, mesh);
  paint_icons(renderer, icons, frame);
  // SDL may queue draw calls until the present, so it belongs inside the timed work.
  SDL_RenderPresent(renderer);
}

void paint_with_sprites(Canvas& canvas, hb::IconCache& icons, hb::SpriteCache& sprites, const Frame& frame) {
  SDL_Renderer* renderer = canvas.get();
  opaque_rows(renderer, 0, 0, kWidth, kHeight, lifted(rgb(0x708CFF)), rgb(0x708CFF));
  opaque_rows(renderer, 0, 0, kWidth, static_cast<int>(kLaneBottom), lifted(rgb(0x7CC46A)), rgb(0x7CC46A));
  opaque_rows(renderer, 250, 0, 220, static_cast<int>(kLaneBottom), lifted(rgb(0xE6D3A3)), rgb(0xE6D3A3));
  opaque_rows(renderer, 0, static_cast<int>(kLaneBottom), kWidth, 70, lifted(rgb(0x6B5B8E)), rgb(0x6B5B8E));
  for (const Item& item : frame.items) {
    int width = 0, height = 0;
    box_of(item.shape, width, height);
    // A piece of kind 3 has the key "2:3". The whole frame needs 24 keys: six each for pieces,
    // enemies and projectiles, and one for each other shape. Anything new that changes a shape's
    // look must enter the key.
    const std::string key = std::to_string(static_cast<int>(item.shape)) + ":" + std::to_string(item.variant);
    const hb::Sprite sprite =
        sprites.get(key, width, height, [&](hb::SoftMesh& mesh) { draw_shape(mesh, item, 0, 0); });
    if (!sprite.texture) continue;
    // Whole pixels and the sprite's own size make this an unscaled copy. A y of 21.5 becomes 22,
    // while the triangle version keeps the fraction.
    const SDL_Rect target{static_cast<int>(std::lround(item.x)), static_cast<int>(std::lround(item.y)), width, height};
    SDL_RenderCopy(renderer, sprite.texture, nullptr, &target);
  }
  paint_icons(renderer, icons, frame);
  SDL_RenderPresent(renderer);
}

void count(benchmark::State& state, const Frame& frame, const hb::IconCache& icons) {
  if (!icons.problems().empty()) state.SkipWithError(icons.problems().c_str());
  state.counters["shapes"] = static_cast<double>(frame.items.size());
  state.counters["icons"] = static_cast<double>(frame.icons.size());
  state.counters["icon_cache_KiB"] = static_cast<double>(icons.bytes()) / 1024.0;
}

void BM_BusiestBattleFrameTriangles(benchmark::State& state) {
  // Declared before the caches so that it is destroyed after them, as their textures belong to its
  // renderer.
  Canvas canvas;
  hb::IconCache icons(*canvas.get(), game::asset_dir() + "/icons");
  hb::SoftMesh mesh;
  const Frame frame = busiest_battle();
  for (auto _ : state) paint_with_triangles(canvas, icons, frame, mesh);
  count(state, frame, icons);
  // The mesh still holds the last frame painted, so this counts one frame's triangles.
  state.counters["triangles"] = static_cast<double>(mesh.indices().size() / 3);
}
BENCHMARK(BM_BusiestBattleFrameTriangles)->Unit(benchmark::kMillisecond);

void BM_BusiestBattleFrameSprites(benchmark::State& state) {
  Canvas canvas;
  hb::IconCache icons(*canvas.get(), game::asset_dir() + "/icons");
  hb::SpriteCache sprites(*canvas.get());
  const Frame frame = busiest_battle();
  // The sprite cache starts empty in each run, so the first pass also pays for rasterizing the
  // sprites, spread over all iterations.
  for (auto _ : state) paint_with_sprites(canvas, icons, sprites, frame);
  count(state, frame, icons);
  state.counters["sprite_cache_KiB"] = static_cast<double>(sprites.bytes()) / 1024.0;
  state.counters["sprites"] = static_cast<double>(sprites.sprites());
}
BENCHMARK(BM_BusiestBattleFrameSprites)->Unit(benchmark::kMillisecond);

// The first sight of an icon: its SVG parsed and rasterized.
void BM_IconFirstRaster(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    // A new cache in every iteration keeps an earlier image from being reused. Building and
    // destroying it is timed too.
    hb::IconCache icons(*canvas.get(), game::asset_dir() + "/icons");
    benchmark::DoNotOptimize(icons.get("boss-colossus", static_cast<float>(state.range(0))).texture);
  }
}
BENCHMARK(BM_IconFirstRaster)->Arg(48)->Arg(96)->Unit(benchmark::kMicrosecond);

}  // namespace
