// Paints the game's visual language (docs/style.md) into one picture, with the painter's own pieces:
// the gradient and shadow meshes, the icon cache, the bundled display font.
//
//   hb_style_sheet ASSET_DIR OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "backends/sdl/fonts.h"
#include "backends/sdl/icon_cache.h"
#include "backends/sdl/offscreen.h"
#include "backends/sdl/shapes.h"
#include "backends/sdl/soft_mesh.h"
#include "backends/sdl/text_cache.h"

namespace {

using engine::Vec2;

// The sections sit at fixed positions chosen for this canvas. The last one starts at 2130 and its
// boxes end at 2130 + 60 + 80 = 2270, so a taller section or a new one needs a larger height.
constexpr int kWidth = 1200;
constexpr int kHeight = 2300;

// Takes 0xRRGGBB. The casts keep the low eight bits after each shift, so 0x708CFF gives 0x70, 0x8C
// and 0xFF.
SDL_Color hex(unsigned rgb, Uint8 alpha = 255) {
  return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), alpha};
}

// The outline and lip of a fill: the same hue, darker.
SDL_Color darker(SDL_Color c, float factor = 0.62f) {
  // The factor must lie between 0 and 1 or the result leaves the byte range. With 0.62, 255
  // becomes 158. Alpha is passed on unchanged.
  auto d = [&](Uint8 v) { return static_cast<Uint8>(std::lround(v * factor)); };
  return {d(c.r), d(c.g), d(c.b), c.a};
}

// The top of a gradient: the fill lifted toward white.
SDL_Color lighter(SDL_Color c, float amount = 0.22f) {
  // Moves a channel by a share of its distance to 255, so it cannot overflow while amount is
  // between 0 and 1: with 0.22, 0 becomes 56 and 255 stays 255.
  auto l = [&](Uint8 v) { return static_cast<Uint8>(std::lround(v + (255 - v) * amount)); };
  return {l(c.r), l(c.g), l(c.b), c.a};
}

// The colours are 0xRRGGBB and go through hex() when painted.
struct Stage {
  const char* name;
  unsigned background, verge, road, decoration, cell;
};

// The battle background of each stage is the game's own; the rest is picked to sit on it.
const Stage kStages[] = {
    {"Meadow Gate", 0x708CFF, 0x7CC46A, 0xE6D3A3, 0x3F8F4A, 0x4B5FB8},
    {"Ember Pass", 0xEAA78C, 0xC0705A, 0xF0C98A, 0x7A3B2E, 0xB06A55},
    {"Tidewall", 0x72EFBA, 0x4DB89E, 0xF3E6BF, 0x2C7C87, 0x3A9E86},
    {"Violet Keep", 0xCB93EA, 0x9069C0, 0xE0D2EE, 0x573C88, 0x8E62B5},
};

constexpr unsigned kInk = 0x2B2340;
constexpr unsigned kShadow = 0x1A1030;
constexpr unsigned kPanel = 0xFFF4DE;
constexpr unsigned kPanelEdge = 0xC9A77A;

struct ButtonColor {
  const char* name;
  unsigned fill;
};
// paint_buttons pairs these by index with its own list of icon ids, so the two must keep the same
// order and length.
const ButtonColor kButtons[] = {{"Fight", 0xF25F5C}, {"Play", 0x57C75E}, {"Reroll", 0x4FA3F7}, {"Buy", 0xFFC23D}};

enum class Depth { Low, Mid, High };
// The offset moves the shadow down in pixels, and alpha is the opacity given to kShadow: 64 of 255
// is about a quarter.
struct ShadowStyle {
  float offset, blur;
  Uint8 alpha;
};
ShadowStyle shadow_of(Depth depth) {
  switch (depth) {
    case Depth::Low: return {4, 8, 64};
    case Depth::Mid: return {6, 14, 77};
    case Depth::High: return {12, 30, 90};
  }
  // Reached only for a value outside the enum; the zero style has no opacity.
  return {};
}

// Draws at once, so the order of calls is the stacking order: a shadow must come before the shape
// that casts it. A shape goes through path_ to mesh_, and flush() sends it to the renderer and
// empties the mesh for the next one. The renderer is held by reference and must outlive the sheet.
class Sheet {
 public:
  Sheet(SDL_Renderer& renderer, hb::Fonts& fonts, const std::string& icon_dir)
      : renderer_(renderer), text_(renderer, fonts), icons_(renderer, icon_dir) {}

  // The gradient runs from the top edge to the bottom edge. Two equal colours give a flat fill,
  // and a radius of half the height gives a pill.
  void rounded(float x, float y, float w, float h, float r, SDL_Color top, SDL_Color bottom) {
    path_.clear();
    hb::rounded_rect_path(x, y, w, h, r, path_);
    mesh_.fill_gradient(path_, {top, bottom, y, y + h});
    flush();
  }

  // Takes the box of the shape itself and shifts it here, so callers pass the same numbers to
  // shadow() and rounded(). Depth::Mid at y = 100 is drawn from 106 with a blur of 14.
  void shadow(float x, float y, float w, float h, float r, Depth depth) {
    const ShadowStyle s = shadow_of(depth);
    path_.clear();
    hb::rounded_rect_path(x, y + s.offset, w, h, r, path_);
    mesh_.shadow(path_, s.blur, hex(kShadow, s.alpha));
    flush();
  }

  // The caller gives the gradient's span, because it is not worked out from the points.
  void polygon(const std::vector<Vec2>& points, SDL_Color top, SDL_Color bottom, float top_y, float bottom_y) {
    mesh_.fill_gradient(points, {top, bottom, top_y, bottom_y});
    flush();
  }

  // The points come by value, since they are shifted here and the caller's outline must stay in
  // place.
  void polygon_shadow(std::vector<Vec2> points, Depth depth) {
    const ShadowStyle s = shadow_of(depth);
    for (Vec2& p : points) p.y += s.offset;
    mesh_.shadow(points, s.blur, hex(kShadow, s.alpha));
    flush();
  }

  void circle(Vec2 centre, float radius, SDL_Color top, SDL_Color bottom) {
    path_.clear();
    hb::circle_path(centre, radius, path_);
    mesh_.fill_gradient(path_, {top, bottom, centre.y - radius, centre.y + radius});
    flush();
  }

  // Text with a darker outline and a soft drop, as every title and number of the game has.
  void text(const std::string& s, float x, float y, int size, SDL_Color color, SDL_Color outline, int align = 0) {
    // At least 2, which also keeps the loops below moving: they step by edge, and size / 14 is 0
    // for sizes under 14. Size 32 gives 2, size 64 gives 4.
    const int edge = std::max(2, size / 14);
    // Goes first and one pixel lower than the outline reaches, so a rim of it shows below the
    // letters.
    put_text(s, x, y + edge + 1, size, hex(kShadow, 90), align);
    for (int dx = -edge; dx <= edge; dx += edge) {
      for (int dy = -edge; dy <= edge; dy += edge) {
        // The steps -edge, 0 and edge give nine places; the middle one is skipped because the face
        // is drawn there last, over the other eight.
        if (dx || dy) put_text(s, x + dx, y + dy, size, outline, align);
      }
    }
    put_text(s, x, y, size, color, align);
  }

  void plain_text(const std::string& s, float x, float y, int size, SDL_Color color, int align = 0) {
    put_text(s, x, y, size, color, align);
  }

  // An icon in `color` with a darker outline around it.
  void icon(const std::string& id, float cx, float cy, float size, SDL_Color color, bool outlined = true) {
    hb::IconImage image = icons_.get(id, size);
    // An icon that could not be had is left out and painting goes on; paint() reports the cache's
    // problems at the end.
    if (!image.texture) return;
    SDL_FRect target{cx - size / 2, cy - size / 2, size, size};
    if (outlined) {
      // Size 72 gives an outline of 3 pixels; below 36 the minimum of 1.5 holds.
      const float edge = std::max(1.5f, size / 24);
      const SDL_Color dark = darker(color, 0.45f);
      SDL_SetTextureColorMod(image.texture, dark.r, dark.g, dark.b);
      // Eight dark copies, 45 degrees apart on a circle of radius edge, make up the outline.
      for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 3.14159265f / 4;
        SDL_FRect shifted{target.x + std::cos(a) * edge, target.y + std::sin(a) * edge, size, size};
        SDL_RenderCopyF(&renderer_, image.texture, nullptr, &shifted);
      }
    }
    // The colour mod stays on the texture, so it has to be set again after the dark copies, or the
    // face would come out in the outline's shade.
    SDL_SetTextureColorMod(image.texture, color.r, color.g, color.b);
    SDL_RenderCopyF(&renderer_, image.texture, nullptr, &target);
  }

  enum class State { Normal, Pressed, Disabled };
  // The game's button: a gradient face on a lip of its darker shade, a highlight across its top.
  void button(float x, float y, float w, float h, SDL_Color fill, const std::string& label, const std::string& icon_id,
              State state) {
    constexpr float kLip = 6;
    constexpr float kRadius = 16;
    // Replaced before any shade is derived, so the lip, rim, face and label outline turn grey
    // together.
    if (state == State::Disabled) fill = hex(0xA9A9BC);
    // A pressed face drops 4 of the lip's 6 pixels. The rim reaches 2 below the face, so its lower
    // edge then meets the lip's: 4 + h + 2 = h + 6.
    const float press = state == State::Pressed ? kLip - 2 : 0;
    if (state != State::Pressed) shadow(x, y, w, h, kRadius, Depth::Mid);
    rounded(x, y + kLip, w, h, kRadius, darker(fill), darker(fill, 0.5f));
    // The rim is 2 pixels larger on each side, and its radius grows by the same 2 so that the
    // corners stay parallel to the face's.
    rounded(x - 2, y + press - 2, w + 4, h + 4, kRadius + 2, darker(fill), darker(fill));
    rounded(x, y + press, w, h, kRadius, lighter(fill), fill);
    // Translucent white over the upper third of the face, fading from alpha 90 to 20; it depends
    // on the blending that paint() turns on.
    rounded(x + 8, y + press + 5, w - 16, h * 0.32f, kRadius - 6, hex(0xFFFFFF, 90), hex(0xFFFFFF, 20));
    const SDL_Color ink = state == State::Disabled ? hex(0xE9E9F0) : hex(0xFFFFFF);
    float text_x = x + w / 2;
    if (!icon_id.empty()) {
      icon(icon_id, x + 34, y + press + h / 2, 36, ink);
      // Shifts the centred label to the right to make room for the icon at the left end.
      text_x += 16;
    }
    // Text is placed by its top edge, so the label starts 19 pixels above the middle of the face.
    text(label, text_x, y + press + h / 2 - 19, 32, ink, darker(fill, 0.5f));
  }

  void panel(float x, float y, float w, float h, const std::string& title, SDL_Color ribbon) {
    shadow(x, y, w, h, 28, Depth::High);
    rounded(x - 4, y - 4, w + 8, h + 8, 32, hex(kPanelEdge), darker(hex(kPanelEdge), 0.8f));
    rounded(x, y, w, h, 28, hex(0xFFFFFF), hex(kPanel));
    // The ribbon starts 26 pixels above the panel, so a caller must leave that much room over y.
    // It is drawn after the body to lie across its upper edge.
    rounded(x + 24, y - 26, w - 48, 60, 20, lighter(ribbon), ribbon);
    text(title, x + w / 2, y - 22, 40, hex(0xFFFFFF), darker(ribbon, 0.5f));
  }

  void card(float x, float y, const std::string& icon_id, const std::string& label, SDL_Color band) {
    constexpr float kW = 150, kH = 200;
    shadow(x, y, kW, kH, 16, Depth::Mid);
    rounded(x - 3, y - 3, kW + 6, kH + 6, 19, darker(band), darker(band));
    rounded(x, y, kW, kH, 16, hex(0xFFFFFF), hex(0xEEF0FA));
    rounded(x, y, kW, 60, 16, lighter(band), band);
    // The disc spans y + 50 to y + 142 and so overlaps the 60-pixel band by 10; it must be drawn
    // after the band.
    circle({x + kW / 2, y + 96}, 46, lighter(band, 0.7f), lighter(band, 0.45f));
    icon(icon_id, x + kW / 2, y + 96, 64, band);
    text(label, x + kW / 2, y + 150, 24, hex(kInk), hex(0xFFFFFF));
  }

  hb::IconCache& icons() { return icons_; }

 private:
  void flush() {
    // A shape that produced no triangles is skipped.
    if (mesh_.empty()) return;
    // With no texture, the colours come from the vertices alone.
    SDL_RenderGeometry(&renderer_, nullptr, mesh_.vertices().data(), static_cast<int>(mesh_.vertices().size()),
                       mesh_.indices().data(), static_cast<int>(mesh_.indices().size()));
    // Without this the next shape would be added to the old one and both drawn again.
    mesh_.clear();
  }

  void put_text(const std::string& s, float x, float y, int size, SDL_Color color, int align) {
    hb::TextImage image = text_.get(s, size, true, color);
    if (!image.texture) return;
    // Zero centres the text on x, a negative align starts it there and a positive one ends it
    // there. For a width of 100 and x = 420, left is 370, 420 or 320.
    float left = align == 0 ? x - image.width / 2.0f : align < 0 ? x : x - image.width;
    // Whole pixels keep the glyphs sharp, since a fractional position would resample them.
    SDL_FRect target{std::round(left), std::round(y), static_cast<float>(image.width),
                     static_cast<float>(image.height)};
    // Set before each copy, because the mod stays on the texture and an earlier draw may have left
    // another value.
    SDL_SetTextureAlphaMod(image.texture, color.a);
    SDL_RenderCopyF(&renderer_, image.texture, nullptr, &target);
  }

  SDL_Renderer& renderer_;
  hb::TextCache text_;
  hb::IconCache icons_;
  // The mesh and the path below are scratch space reused from shape to shape; they hold nothing a
  // later call may rely on.
  hb::SoftMesh mesh_;
  std::vector<Vec2> path_;
};

void heading(Sheet& sheet, const std::string& s, float y) { sheet.text(s, 60, y, 36, hex(0xFFFFFF), hex(kInk), -1); }

void paint_stages(Sheet& sheet, float top) {
  heading(sheet, "Stages", top);
  for (int i = 0; i < 4; ++i) {
    const Stage& stage = kStages[i];
    // Columns are 275 apart and 250 wide, so the fourth runs from 885 to 1135, inside the 1200 of
    // the canvas.
    const float x = 60 + i * 275.0f, y = top + 60;
    sheet.shadow(x, y, 250, 230, 20, Depth::Low);
    sheet.rounded(x, y, 250, 230, 20, lighter(hex(stage.background), 0.35f), hex(stage.background));
    // The lane: verge, road, a few decorations.
    sheet.rounded(x + 12, y + 12, 226, 110, 14, lighter(hex(stage.verge), 0.1f), hex(stage.verge));
    sheet.rounded(x + 80, y + 12, 90, 110, 6, lighter(hex(stage.road), 0.15f), hex(stage.road));
    for (int d = 0; d < 4; ++d) {
      // Even dots fall left of the road, at x + 30 and x + 46, and odd ones right of it, at x +
      // 196 and x + 208. The road covers x + 80 to x + 170.
      const float dx = d % 2 ? x + 190 + d * 6 : x + 30 + d * 8;
      sheet.circle({dx, y + 35 + d * 22.0f}, 9, lighter(hex(stage.decoration), 0.25f), hex(stage.decoration));
    }
    // A cell of the board: a flat-top hexagon, its rim in the darker shade.
    auto hexagon = [&](float radius) {
      std::vector<Vec2> points;
      for (int k = 0; k < 6; ++k) {
        // Steps of 60 degrees starting at 0 put a corner at the far right, which leaves the top
        // and bottom edges level.
        const float a = static_cast<float>(k) * 3.14159265f / 3;
        points.push_back({x + 60 + radius * std::cos(a), y + 172 + radius * std::sin(a)});
      }
      return points;
    };
    sheet.polygon_shadow(hexagon(34), Depth::Low);
    // The larger hexagon goes underneath, and the 4 pixels of radius it has over the next one
    // remain as the rim.
    sheet.polygon(hexagon(34), darker(hex(stage.cell)), darker(hex(stage.cell)), y + 138, y + 206);
    sheet.polygon(hexagon(30), lighter(hex(stage.cell), 0.2f), hex(stage.cell), y + 142, y + 202);
    sheet.plain_text(stage.name, x + 170, y + 146, 22, hex(kInk));
    char codes[32];
    // Six digits with leading zeros, so a colour with a small red part still prints at full
    // length.
    std::snprintf(codes, sizeof codes, "#%06X", stage.background);
    sheet.plain_text(codes, x + 170, y + 176, 18, hex(kInk));
  }
}

void paint_type(Sheet& sheet, float top) {
  heading(sheet, "Type: Fredoka SemiBold", top);
  struct Step {
    const char* role;
    int size;
  };
  const Step steps[] = {{"Display 64", 64}, {"Title 44", 44}, {"Number 40", 40},
                        {"Button 32", 32},  {"Label 24", 24}, {"Small 18", 18}};
  // Two rows of three, on a shared baseline each.
  for (int i = 0; i < 6; ++i) {
    const Step& step = steps[i];
    const float x = 60 + (i % 3) * 380.0f;
    const float baseline = top + (i < 3 ? 130 : 210);
    // text() wants the top edge, so 1.2 times the size is taken off the baseline: in the first row
    // size 64 starts at top + 53.2 and size 44 at top + 77.2.
    sheet.text(step.role, x, baseline - step.size * 1.2f, step.size, hex(0xFFFFFF), hex(kInk), -1);
  }
}

void paint_buttons(Sheet& sheet, float top) {
  heading(sheet, "Buttons: normal, pressed, disabled", top);
  // Matched by index to kButtons.
  const char* icons[] = {"fight", "play", "reroll", "coin"};
  for (int i = 0; i < 4; ++i) {
    const SDL_Color fill = hex(kButtons[i].fill);
    const float y = top + 60 + i * 92.0f;
    sheet.button(60, y, 250, 72, fill, kButtons[i].name, icons[i], Sheet::State::Normal);
    sheet.button(350, y, 250, 72, fill, kButtons[i].name, icons[i], Sheet::State::Pressed);
    sheet.button(640, y, 250, 72, fill, kButtons[i].name, icons[i], Sheet::State::Disabled);
  }
  // Round controls: speed and pause.
  const SDL_Color control = hex(0x4FA3F7);
  for (int i = 0; i < 2; ++i) {
    const float cx = 970 + i * 100.0f, cy = top + 130;
    // A square of 76 with a radius of 38 is a circle, so this shadow fits the round button.
    sheet.shadow(cx - 38, cy - 38, 76, 76, 38, Depth::Mid);
    sheet.circle({cx, cy + 5}, 38, darker(control), darker(control, 0.5f));
    sheet.circle({cx, cy}, 38, lighter(control), control);
    sheet.icon(i == 0 ? "speed" : "pause", cx, cy, 44, hex(0xFFFFFF));
  }
  // The coin counter: a pill.
  sheet.shadow(930, top + 230, 210, 64, 32, Depth::Low);
  // The radius is half the height of 64, which rounds the ends fully; alpha 230 lets a little of
  // the backdrop through.
  sheet.rounded(930, top + 230, 210, 64, 32, hex(0x3A2F5C, 230), hex(0x2B2340, 230));
  sheet.icon("coin", 966, top + 262, 48, hex(0xFFC23D));
  sheet.text("1250", 1060, top + 240, 40, hex(0xFFFFFF), hex(kInk));
}

void paint_panel(Sheet& sheet, float top) {
  // Placed 40 below top so that the ribbon, which rises 26 above the panel, stays within this
  // section.
  sheet.panel(60, top + 40, 700, 300, "Victory!", hex(0x57C75E));
  sheet.icon("victory", 160, top + 150, 96, hex(0xFFC23D));
  sheet.text("Wave 10 of 10", 420, top + 90, 32, hex(kInk), hex(0xFFFFFF));
  sheet.icon("gem", 300, top + 190, 48, hex(0x5CE1E6));
  sheet.text("+30", 370, top + 170, 40, hex(0xFFFFFF), hex(0x2C7C87));
  sheet.icon("key", 470, top + 190, 48, hex(0xFFC23D));
  sheet.text("+2", 530, top + 170, 40, hex(0xFFFFFF), hex(0x8A5A00));
  sheet.icon("trophy", 620, top + 190, 48, hex(0xFFC23D));
  sheet.text("+8", 680, top + 170, 40, hex(0xFFFFFF), hex(0x8A5A00));
  // An empty icon id leaves the label centred on the button.
  sheet.button(290, top + 250, 260, 72, hex(0x57C75E), "Continue", "", Sheet::State::Normal);
  // Cards, as the card panel shows them.
  sheet.card(820, top + 40, "card-damage", "Damage", hex(0xF25F5C));
  sheet.card(990, top + 40, "card-firerate", "Fire rate", hex(0x4FA3F7));
}

// Every icon of assets/icons/index.json, in the order the tool lists them: the weapons in their own
// colours, the rest in turn in white and the game's gold, cyan and coral.
void paint_icons(Sheet& sheet, const std::string& asset_dir, float top) {
  heading(sheet, "Icons: game-icons.net, tinted, outlined in a darker shade", top);
  std::ifstream file(asset_dir + "/icons/index.json");
  // With exceptions off, a file that is absent or malformed gives a discarded value, tested next.
  // The ordered type keeps the file's order; plain json would sort the ids, and the first six
  // would no longer be the weapons.
  const auto index = nlohmann::ordered_json::parse(file, nullptr, false);
  if (index.is_discarded() || !index.contains("icons")) {
    std::fprintf(stderr, "cannot read %s/icons/index.json\n", asset_dir.c_str());
    return;
  }
  const unsigned weapon_colors[] = {0xF2C14E, 0x4ECDC4, 0x9B8CFF, 0xFF8C42, 0xE05263, 0x7BD389};
  const unsigned others[] = {0xFFFFFF, 0xFFC23D, 0x5CE1E6, 0xFF8A80};
  int i = 0;
  for (const auto& [id, entry] : index["icons"].items()) {
    // Ten icons to a row: number 23 lands in column 3 of row 2, at x = 425 and y = top + 310. Six
    // rows fit before the next section at 2130.
    const float x = 110 + static_cast<float>(i % 10) * 105, y = top + 110 + static_cast<float>(i / 10) * 100;
    // After the six weapons the colour changes every three icons: 6 to 8 take entry 2 of others, 9
    // to 11 entry 3, and 12 to 14 start again at entry 0.
    const unsigned color = i < 6 ? weapon_colors[i] : others[(i / 3) % 4];
    sheet.icon(id, x, y, 72, hex(color));
    ++i;
  }
}

void paint_radii_and_depth(Sheet& sheet, float top) {
  heading(sheet, "Corners 8 / 16 / 28 / pill; shadows low / mid / high", top);
  // The last radius is half of the 80-pixel height, which makes the pill.
  const float radii[] = {8, 16, 28, 40};
  for (int i = 0; i < 4; ++i) {
    const float x = 60 + i * 140.0f;
    sheet.shadow(x, top + 60, 110, 80, radii[i], Depth::Low);
    sheet.rounded(x, top + 60, 110, 80, radii[i], hex(0xFFFFFF), hex(0xE4E6F2));
  }
  const Depth depths[] = {Depth::Low, Depth::Mid, Depth::High};
  for (int i = 0; i < 3; ++i) {
    const float x = 640 + i * 180.0f;
    sheet.shadow(x, top + 60, 140, 80, 16, depths[i]);
    sheet.rounded(x, top + 60, 140, 80, 16, hex(0xFFFFFF), hex(0xE4E6F2));
  }
}

int paint(const std::string& asset_dir, const std::string& out) {
  // No subsystem is started, because the picture is drawn in memory without a window. The comma
  // makes the failure branch print and then return 1.
  if (SDL_Init(0) != 0) return std::fprintf(stderr, "SDL: %s\n", SDL_GetError()), 1;
  hb::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  // Draws straight into the surface. A failed surface leads to a null renderer, so one test covers
  // both, and being declared later the renderer is destroyed first.
  hb::RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!renderer) return std::fprintf(stderr, "SDL: %s\n", SDL_GetError()), 1;
  // Shapes without a texture take the renderer's blend mode; without this line shadows and
  // highlights would overwrite what lies under them.
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  const std::string font = asset_dir + "/fonts/Fredoka-SemiBold.ttf";
  hb::Fonts fonts(hb::FontFiles{font, font});
  if (!fonts.available()) return std::fprintf(stderr, "no font %s\n", font.c_str()), 1;
  Sheet sheet(*renderer, fonts, asset_dir + "/icons");

  // The sheet's own backdrop: the first stage's sky.
  sheet.rounded(-40, -40, kWidth + 80, kHeight + 80, 0, lighter(hex(0x708CFF), 0.1f), darker(hex(0x708CFF), 0.7f));
  // The second argument is the top of a section. The positions are fixed, so a section that grows
  // will run into the one below it.
  paint_stages(sheet, 30);
  paint_type(sheet, 350);
  paint_buttons(sheet, 600);
  paint_panel(sheet, 1040);
  paint_icons(sheet, asset_dir, 1450);
  paint_radii_and_depth(sheet, 2130);
  // Carries out any drawing still queued, so it must come before the surface is saved.
  SDL_RenderPresent(renderer.get());
  std::string error;
  if (!hb::save_png(*surface, out, &error)) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
  SDL_Quit();
  // Checked after saving: the picture exists even with icons missing, but the exit status still
  // tells a build script that something went wrong.
  if (!sheet.icons().problems().empty()) {
    std::fprintf(stderr, "icons: %s\n", sheet.icons().problems().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// Exits with 2 for a wrong number of arguments, 1 when painting or saving fails or icons had
// problems, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hb_style_sheet ASSET_DIR OUT.png\n");
    return 2;
  }
  return paint(argv[1], argv[2]);
}
