// Gradients, rims, shadows and icons of the draw list, painted by the painter on hand-built lists and
// read back pixel by pixel.
#include <gtest/gtest.h>

#include <string>

#include "backends/sdl/offscreen.h"
#include "backends/sdl/painter.h"
#include "backends/sdl/shapes.h"
#include "driver/screenshot.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using Kind = DrawCommand::Kind;

// Paints small draw lists onto a 200 by 200 surface in memory and compares chosen pixels with the
// colours that should be there. square_list() and box() build the input, DressedPaint::paint()
// runs the painter, and at() with expect_near() reads the result in the list's own coordinates.
// The last two tests leave the fixture aside: one counts the sprites a painter keeps over several
// frames, the other checks the outline arithmetic on plain points.
constexpr Color kBackground{0.5f, 0.5f, 0.5f, 1};
constexpr Color kTop{1, 1, 1, 1};
constexpr Color kBottom{0, 0, 1, 1};
constexpr Color kRim{1, 0, 0, 1};
// Used for the list and the surface alike, so one list unit is one pixel and the tests can name
// exact pixels.
constexpr int kSide = 200;

const std::filesystem::path kAssets = HB_TEST_DATA_DIR "/../assets";

DrawList square_list() {
  DrawList list;
  list.width = kSide;
  list.height = kSide;
  list.background = kBackground;
  return list;
}

// Returns the command inside the list, so a caller can still add a gradient, rim or shadow to it,
// or change its kind, before painting.
DrawCommand& box(DrawList& list, engine::ScreenRect rect, Color color) {
  DrawCommand& c = list.add({});
  c.kind = Kind::RoundedRect;
  c.rect = rect;
  c.corner_radius = 8;
  c.color = color;
  return c;
}

class DressedPaint : public ::testing::Test {
 protected:
  hb::SurfacePtr paint(const DrawList& list) {
    std::string error;
    hb::SurfacePtr surface = hb::paint_to_surface(list, kSide, kSide, fonts_, &error, driver::icon_folder(kAssets));
    // ASSERT cannot be used in a function that returns a value, so a null surface is reported here
    // and the tests stop on it themselves.
    EXPECT_TRUE(surface) << error;
    return surface;
  }
  // Screen point (y up) to the pixel it lands on.
  static SDL_Color at(SDL_Surface& surface, int x, int y) { return hb::pixel_at(surface, x, kSide - 1 - y); }

  hb::Fonts fonts_{hb::find_fonts(driver::font_folders(kAssets), nullptr)};
};

// The tolerance holds for each channel on its own, and 0 asks for an exact match. Alpha is not
// compared.
void expect_near(SDL_Color actual, Color expected, int tolerance, const std::string& where) {
  SDL_Color want = hb::to_sdl(expected);
  EXPECT_NEAR(actual.r, want.r, tolerance) << where;
  EXPECT_NEAR(actual.g, want.g, tolerance) << where;
  EXPECT_NEAR(actual.b, want.b, tolerance) << where;
}

TEST_F(DressedPaint, AGradientRunsFromTheTopColourToTheFillDownTheShape) {
  struct Case {
    const char* name;
    Kind kind;
  };
  for (Case test :
       {Case{"rounded rect", Kind::RoundedRect}, Case{"circle", Kind::Circle}, Case{"hexagon", Kind::Polygon}}) {
    DrawList list = square_list();
    // One command is filled in for all three kinds. The rectangle, the circle and the hexagon all
    // span y 20 to 180, so the same sample points suit each of them.
    DrawCommand& c = box(list, {20, 20, 160, 160}, kBottom);
    c.kind = test.kind;
    c.center = {100, 100};
    c.radius = 80;
    c.points = {{180, 100}, {140, 180}, {60, 180}, {20, 100}, {60, 20}, {140, 20}};
    c.top_color = kTop;
    hb::SurfacePtr surface = paint(list);
    ASSERT_TRUE(surface);
    // Five pixels into a height of 160 the blend has moved about 3 percent, some 8 steps of 255,
    // which the tolerance of 12 allows for.
    expect_near(at(*surface, 100, 175), kTop, 12, std::string(test.name) + " top");
    expect_near(at(*surface, 100, 100), engine::lerp(kTop, kBottom, 0.5f), 8, std::string(test.name) + " middle");
    expect_near(at(*surface, 100, 25), kBottom, 12, std::string(test.name) + " bottom");
    expect_near(at(*surface, 5, 100), kBackground, 0, std::string(test.name) + " outside");
  }
}

TEST_F(DressedPaint, ARimInTheOutlineColourRunsAlongTheEdgeAndTheFillStaysInside) {
  DrawList list = square_list();
  DrawCommand& c = box(list, {40, 40, 120, 120}, kBottom);
  c.outline_color = kRim;
  c.outline_width = 8;
  hb::SurfacePtr surface = paint(list);
  ASSERT_TRUE(surface);
  // The box spans 40 to 160, so pixel 40 is the first one within its edge. The outside sample at
  // 30 is ten pixels away, more than the rim's full width of 8.
  expect_near(at(*surface, 100, 40), kRim, 8, "bottom edge");
  expect_near(at(*surface, 40, 100), kRim, 8, "left edge");
  expect_near(at(*surface, 100, 100), kBottom, 2, "inside");
  expect_near(at(*surface, 100, 30), kBackground, 2, "outside");
}

TEST_F(DressedPaint, AShadowDarkensTheGroundBelowTheShapeAndFadesAway) {
  DrawList list = square_list();
  DrawCommand& c = box(list, {60, 100, 80, 60}, kTop);
  // Offset and blur add up to 22, so below the box's lower edge at 100 the shadow ends near 78.
  // The samples at 94 and 84 lie within it and the one at 60 lies beyond.
  c.shadow = {12, 10, {0, 0, 0, 0.6f}};
  hb::SurfacePtr surface = paint(list);
  ASSERT_TRUE(surface);
  SDL_Color ground = hb::to_sdl(kBackground);
  SDL_Color below = at(*surface, 100, 94);
  SDL_Color further = at(*surface, 100, 84);
  EXPECT_LT(below.r, ground.r - 40) << "just under the shape";
  EXPECT_GT(further.r, below.r) << "the shadow fades toward its edge";
  expect_near(at(*surface, 100, 60), kBackground, 0, "beyond the blur");
  expect_near(at(*surface, 100, 130), kTop, 0, "the shape covers its own shadow");
  expect_near(at(*surface, 100, 170), kBackground, 0, "nothing is cast upward");
}

TEST_F(DressedPaint, AFadingDressedShapeBlendsWithWhatIsBelow) {
  DrawList list = square_list();
  DrawCommand& c = box(list, {40, 40, 120, 120}, {0, 0, 1, 0.5f});
  // The gradient has the same colour at both ends, so the result is flat and only the blending is
  // tested: half blue over mid grey gives about (64, 64, 191).
  c.top_color = Color{0, 0, 1, 0.5f};
  hb::SurfacePtr surface = paint(list);
  ASSERT_TRUE(surface);
  expect_near(at(*surface, 100, 100), engine::lerp(kBackground, {0, 0, 1, 1}, 0.5f), 3, "half way");
}

TEST_F(DressedPaint, AnIconIsTintedFittedIntoItsRectAndRimmed) {
  DrawList list = square_list();
  DrawCommand& icon = list.icon("coin", {50, 50, 100, 100}, kBottom);
  icon.outline_color = kRim;
  icon.outline_width = 3;
  hb::SurfacePtr surface = paint(list);
  ASSERT_TRUE(surface);
  int tinted = 0, rimmed = 0, outside = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      SDL_Color p = at(*surface, x, y);
      // The rect spans 50 to 150. Four pixels more on each side leave room for the rim of 3 and
      // its soft edge.
      bool inside = x >= 46 && x < 154 && y >= 46 && y < 154;
      if (p.b > 240 && p.r < 15) ++tinted;
      if (p.r > 240 && p.b < 15) ++rimmed;
      // The background's 0.5 becomes 128 as a byte, so any other red or blue value out here means
      // that paint spilled over.
      if (!inside && (p.r != 128 || p.b != 128)) ++outside;
    }
  }
  EXPECT_GT(tinted, 1500);
  EXPECT_GT(rimmed, 300);
  EXPECT_EQ(outside, 0);
}

TEST_F(DressedPaint, AnUnknownIconOrAnIdThatIsAPathPaintsNothing) {
  // The second id would lead back to the coin's own file if it were used as a path, and the last
  // differs from a known icon only in its capital letter.
  for (const char* id : {"no-such-icon", "../icons/coin", "", "Coin"}) {
    DrawList list = square_list();
    list.icon(id, {50, 50, 100, 100}, kBottom);
    hb::SurfacePtr surface = paint(list);
    ASSERT_TRUE(surface);
    expect_near(at(*surface, 100, 100), kBackground, 0, id);
  }
}

TEST_F(DressedPaint, ALargeOpaqueBoxCoversItsPixelsExactlyAndATransparentFillNothing) {
  DrawList list = square_list();
  list.polygon({{10, 10}, {190, 10}, {190, 190}, {10, 190}}, kBottom);
  // Alpha 0 must leave the blue below untouched; any red in the samples would show that this
  // polygon was painted.
  list.polygon({{10, 10}, {190, 10}, {190, 190}, {10, 190}}, {1, 0, 0, 0});
  hb::SurfacePtr surface = paint(list);
  ASSERT_TRUE(surface);
  expect_near(at(*surface, 10, 10), kBottom, 0, "first pixel inside");
  expect_near(at(*surface, 189, 189), kBottom, 0, "last pixel inside");
  expect_near(at(*surface, 9, 100), kBackground, 0, "left of it");
  expect_near(at(*surface, 190, 100), kBackground, 0, "right of it");
}

TEST(DressedSprites, TheSameShapeMovedAboutReusesOneSprite) {
  // The software renderer draws into this surface, so the surface is declared first and destroyed
  // last.
  hb::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
  hb::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  hb::Fonts fonts(hb::FontFiles{});
  hb::Painter painter(*renderer, fonts);
  // Only the position changes, partly by fractions of a pixel, while size, colours and shadow stay
  // the same. A count of 1 therefore shows that the place is not part of what tells sprites apart.
  for (float shift : {0.0f, 10.3f, 20.6f, 31.1f}) {
    DrawList list = square_list();
    DrawCommand& c = box(list, {20 + shift, 30 + shift * 0.5f, 60, 40}, kBottom);
    c.top_color = kTop;
    c.shadow = {4, 8, {0, 0, 0, 0.25f}};
    painter.paint(list);
  }
  EXPECT_EQ(painter.sprites().sprites(), 1u);
}

TEST(OffsetPath, ASquareGrowsAndShrinksByTheDistanceOnEverySide) {
  const std::vector<engine::Vec2> square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
  for (float distance : {2.0f, -3.0f}) {
    // Reversing the points turns the winding round, and a positive distance must still mean
    // outward.
    for (bool reversed : {false, true}) {
      std::vector<engine::Vec2> path = square;
      if (reversed) std::reverse(path.begin(), path.end());
      std::vector<engine::Vec2> moved;
      hb::offset_path(path, distance, moved);
      ASSERT_EQ(moved.size(), 4u);
      // A distance of 2 gives sides at 8 and 32, and -3 gives sides at 13 and 27. Each point must
      // lie on one of the two in both axes; their order is not checked.
      float lo = 10 - distance, hi = 30 + distance;
      for (engine::Vec2 p : moved) {
        EXPECT_TRUE(std::abs(p.x - lo) < 1e-3f || std::abs(p.x - hi) < 1e-3f) << p.x << " at " << distance;
        EXPECT_TRUE(std::abs(p.y - lo) < 1e-3f || std::abs(p.y - hi) < 1e-3f) << p.y << " at " << distance;
      }
    }
  }
}

}  // namespace
