// The painter on hand-built draw lists, checked pixel by pixel on an off-screen surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/offscreen.h"
#include "backends/sdl/painter.h"
#include "backends/sdl/text_cache.h"
#include "driver/screenshot.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Vec2;

constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// On a 200 by 100 surface one unit is one pixel, so the tests can name pixels by screen position.
DrawList small_list() {
  DrawList list;
  list.width = 200;
  list.height = 100;
  list.background = kBackground;
  return list;
}

// The expected colour goes through hb::to_sdl, so tests name colours in the engine's 0 to 1 floats
// and compare 0 to 255 channels. Alpha is not compared.
void expect_near(SDL_Color actual, Color expected, int tolerance = 2) {
  SDL_Color want = hb::to_sdl(expected);
  EXPECT_NEAR(actual.r, want.r, tolerance);
  EXPECT_NEAR(actual.g, want.g, tolerance);
  EXPECT_NEAR(actual.b, want.b, tolerance);
}

class PainterTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE needs a void function, so a failure here is only recorded and the null surface is
  // returned. Each caller must therefore assert the surface before dereferencing it.
  hb::SurfacePtr paint(const DrawList& list, int width, int height) {
    std::string error;
    hb::SurfacePtr surface = hb::paint_to_surface(list, width, height, fonts_, &error);
    EXPECT_TRUE(surface) << error;
    return surface;
  }
  // Screen point (y up) to the surface pixel it lands on, for a surface the list's own size.
  SDL_Color at(SDL_Surface& surface, float x, float y, float screen_height = 100) {
    // Rows count downward, so y = 95 reads row 5. With the default height y = 0 would give row
    // 100, one past the last, so y must stay above 0.
    return hb::pixel_at(surface, static_cast<int>(x), static_cast<int>(screen_height - y));
  }

  hb::Fonts fonts_{hb::find_fonts(driver::font_folders(HB_TEST_DATA_DIR "/../assets"), nullptr)};
};

TEST_F(PainterTest, BackgroundWhereNothingIsDrawnAndPolygonColourInside) {
  DrawList list = small_list();
  list.polygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}}, kRed);
  hb::SurfacePtr surface = paint(list, 200, 100);
  ASSERT_TRUE(surface);
  expect_near(at(*surface, 50, 50), kRed, 0);
  expect_near(at(*surface, 150, 50), kBackground, 0);
  expect_near(at(*surface, 50, 95), kBackground, 0);
}

TEST_F(PainterTest, YGrowsUpward) {
  DrawList list = small_list();
  list.polygon({{0, 0}, {200, 0}, {200, 30}, {0, 30}}, kRed);  // the bottom strip of the screen
  hb::SurfacePtr surface = paint(list, 200, 100);
  ASSERT_TRUE(surface);
  // Reads rows directly instead of through at(), so the test's own flip cannot hide a missing one
  // in the painter. The strip from y = 0 to 30 covers rows 70 to 99.
  expect_near(hb::pixel_at(*surface, 100, 90), kRed, 0);
  expect_near(hb::pixel_at(*surface, 100, 10), kBackground, 0);
}

TEST_F(PainterTest, EdgesAreSoftened) {
  DrawList list = small_list();
  // A vertical edge through the middle of pixel column 100.
  list.polygon({{100.5f, 10}, {190, 10}, {190, 90}, {100.5f, 90}}, kRed);
  hb::SurfacePtr surface = paint(list, 200, 100);
  ASSERT_TRUE(surface);
  SDL_Color edge = hb::pixel_at(*surface, 100, 50);
  SDL_Color bg = hb::to_sdl(kBackground);
  // Half of column 100 is covered, so its red should lie near 140, midway between the background's
  // 26 or so and 255. A hard edge would give one end or the other and fail a margin of 40.
  EXPECT_GT(edge.r, bg.r + 40);
  EXPECT_LT(edge.r, 255 - 40);
}

TEST_F(PainterTest, CircleFillsItsDiscOnly) {
  DrawList list = small_list();
  list.circle({100, 50}, 30, kGreen);
  hb::SurfacePtr surface = paint(list, 200, 100);
  ASSERT_TRUE(surface);
  expect_near(at(*surface, 100, 50), kGreen, 0);
  expect_near(at(*surface, 100 + 27, 50), kGreen, 0);
  // The offset (22, 22) is about 31.1 from the centre against a radius of 30, so the softened rim
  // must end within about a pixel.
  expect_near(at(*surface, 100 + 22, 50 + 22), kBackground, 0);  // outside the rim, inside the bounding box
}

TEST_F(PainterTest, OutlinesAndLinesHaveTheirThickness) {
  DrawList list = small_list();
  list.circle_outline({50, 50}, 30, kGreen, 6);
  list.line({110, 50}, {190, 50}, kRed, 10);
  hb::SurfacePtr surface = paint(list, 200, 100);
  ASSERT_TRUE(surface);
  expect_near(at(*surface, 50 + 30, 50), kGreen, 0);
  expect_near(at(*surface, 50, 50), kBackground, 0);
  expect_near(at(*surface, 50 + 38, 50), kBackground, 0);
  expect_near(at(*surface, 150, 50 + 3), kRed, 0);
  // Thickness is the full width: 10 reaches 5 to each side, so 3 above the middle is red and 8 is
  // not. Taking 10 as a half-width would paint this point too.
  expect_near(at(*surface, 150, 50 + 8), kBackground, 0);
}

TEST_F(PainterTest, RoundedRectanglesCutTheirCorners) {
  DrawList list = small_list();
  list.rounded_rect({20, 20, 160, 60}, 20, kRed);
  hb::SurfacePtr surface = paint(list, 200, 100);
  ASSERT_TRUE(surface);
  expect_near(at(*surface, 100, 50), kRed, 0);
  // The corner's arc is centred at (40, 60) with radius 20, and (23, 77) lies about 24 from it.
  // The next point has the same x but sits on the straight part of the side.
  expect_near(at(*surface, 23, 77), kBackground, 0);
  expect_near(at(*surface, 23, 50), kRed, 0);
}

TEST_F(PainterTest, ClipRectangleHidesWhatFallsOutside) {
  DrawList list = small_list();
  engine::DrawCommand& clipped = list.add({});
  clipped.kind = engine::DrawCommand::Kind::Circle;
  clipped.center = {100, 50};
  clipped.radius = 40;
  clipped.color = kRed;
  clipped.clip = {100, 0, 100, 100};  // the right half only
  hb::SurfacePtr surface = paint(list, 200, 100);
  ASSERT_TRUE(surface);
  // Both points are 20 from the centre of a circle of radius 40, so the clip alone tells them
  // apart.
  expect_near(at(*surface, 120, 50), kRed, 0);
  expect_near(at(*surface, 80, 50), kBackground, 0);
}

TEST_F(PainterTest, LetterboxCentresTheScreenBetweenBars) {
  DrawList list = small_list();  // 2:1
  list.polygon({{0, 0}, {200, 0}, {200, 100}, {0, 100}}, kRed);
  hb::SurfacePtr surface = paint(list, 200, 200);
  ASSERT_TRUE(surface);
  // The list fits at scale 1 and leaves 100 spare rows, 50 above and 50 below, so rows 20 and 180
  // fall in the bars.
  expect_near(hb::pixel_at(*surface, 100, 100), kRed, 0);
  expect_near(hb::pixel_at(*surface, 100, 20), hb::bar_color(kBackground), 0);
  expect_near(hb::pixel_at(*surface, 100, 180), hb::bar_color(kBackground), 0);
}

TEST_F(PainterTest, TextShowsInItsColourAboveTheBaseline) {
  if (!fonts_.available()) GTEST_SKIP() << "no DejaVu font on this machine";
  DrawList list = small_list();
  list.background = Color::black();
  list.text("HHHH", {100, 30}, 40, Color::white());
  hb::SurfacePtr surface = paint(list, 200, 100);
  ASSERT_TRUE(surface);
  int lit_above = 0, lit_below = 0, leftmost = 200, rightmost = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      // The threshold keeps faint, softened glyph edges out of the count. The baseline at y = 30
      // is row 70, so rows 0 to 69 count as above it.
      if (hb::pixel_at(*surface, x, y).r < 200) continue;
      (y < 100 - 30 ? lit_above : lit_below) += 1;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
    }
  }
  // With nothing lit the starting values 200 and 0 would still add up to 200, so this count is
  // what catches blank text.
  EXPECT_GT(lit_above, 200);
  EXPECT_NEAR(leftmost + rightmost, 200, 4);  // centred on x = 100
  EXPECT_EQ(lit_below, 0);                    // capital H sits on the baseline
}

TEST(Fonts, AMissingFontIsNamedAndTextIsLeftOut) {
  std::string message;
  hb::FontFiles files = hb::find_fonts({"/nonexistent/fonts"}, &message);
  EXPECT_NE(message.find("DejaVuSans.ttf"), std::string::npos);
  EXPECT_NE(message.find("/nonexistent/fonts"), std::string::npos);
  hb::Fonts fonts(files);
  EXPECT_FALSE(fonts.available());

  DrawList list = small_list();
  list.text("no font", {100, 50}, 20, kRed);
  std::string error;
  hb::SurfacePtr surface = hb::paint_to_surface(list, 200, 100, fonts, &error);
  ASSERT_TRUE(surface) << error;
  expect_near(hb::pixel_at(*surface, 100, 45), kBackground, 0);
}

TEST(TextCache, KeepsNoMoreThanItsCapacity) {
  hb::Fonts fonts(hb::find_fonts(driver::font_folders(HB_TEST_DATA_DIR "/../assets"), nullptr));
  if (!fonts.available()) GTEST_SKIP() << "no DejaVu font on this machine";
  hb::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
  // Locals are destroyed in reverse order, so the cache goes before the renderer its textures
  // belong to, and the renderer before the surface it draws into.
  hb::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_TRUE(renderer);
  hb::TextCache cache(*renderer, fonts, 4);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(cache.get(std::to_string(i), 20, false, {255, 255, 255, 255}).texture);
  EXPECT_EQ(cache.size(), 4u);
  hb::TextImage again = cache.get("9", 20, false, {255, 255, 255, 255});
  EXPECT_TRUE(again.texture);
  EXPECT_EQ(cache.size(), 4u);
}

TEST(Letterbox, ConvertsBothWaysThroughTheBars) {
  hb::Letterbox box(720, 1280, 1000, 1280);  // wider than 9:16: bars left and right
  EXPECT_FLOAT_EQ(box.scale(), 1.0f);
  // At scale 1 the screen takes 720 of the 1000 columns, leaving (1000 - 720) / 2 = 140 on each
  // side. Window y runs down, so the screen's origin lands at (140, 1280).
  EXPECT_EQ(box.viewport().x, 140);
  engine::Vec2 corner = box.to_window({0, 0});
  EXPECT_FLOAT_EQ(corner.x, 140);
  EXPECT_FLOAT_EQ(corner.y, 1280);
  engine::Vec2 back = box.to_screen(box.to_window({123, 456}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, 456, 1e-3);
  EXPECT_FALSE(box.contains({100, 600}));
  EXPECT_TRUE(box.contains({500, 600}));
}

TEST(Letterbox, TheGameTakesAllOfATallWindowAndAColumnOfAWideOne) {
  struct Case {
    const char* window;
    int window_width, window_height, width, height;
  } cases[] = {{"9:16", 450, 800, 450, 800},
               {"a phone's 390 x 844", 390, 844, 390, 844},
               {"wider than 9:16", 1000, 1280, 720, 1280},
               {"landscape", 1920, 1080, 608, 1080},
               {"nothing", 0, 0, 1, 1}};
  for (const Case& c : cases) {
    int width = 0, height = 0;
    // For 1920 by 1080 the column is 1080 * 720 / 1280 = 607.5 wide, expected as 608. The outputs
    // start at 0, which no case expects, so one left unwritten fails.
    hb::game_screen(720, 1280, c.window_width, c.window_height, width, height);
    EXPECT_EQ(width, c.width) << c.window;
    EXPECT_EQ(height, c.height) << c.window;
  }
}

TEST(Letterbox, DegenerateSizesDoNotDivideByZero) {
  hb::Letterbox box(720, 1280, 0, 0);
  engine::Vec2 p = box.to_screen({10, 10});
  EXPECT_TRUE(std::isfinite(p.x));
  EXPECT_TRUE(std::isfinite(p.y));
}

}  // namespace
