// Gradients, soft shadows and icons, painted by the software renderer into memory and read back pixel by
// pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/icon_cache.h"
#include "backends/sdl/offscreen.h"
#include "backends/sdl/shapes.h"
#include "backends/sdl/soft_mesh.h"
#include "backends/sdl/sprite_cache.h"
#include "support/temp_dir.h"

namespace {

using engine::Vec2;

constexpr SDL_Color kBackground{20, 40, 60, 255};

// The surface is declared before the renderer because the renderer is created from it, and members
// are destroyed in reverse, so the pixels outlive the renderer drawing into them.
struct Canvas {
  hb::SurfacePtr surface;
  hb::RendererPtr renderer;

  Canvas(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {
    SDL_SetRenderDrawColor(renderer.get(), kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer.get());
    // Geometry without a texture uses the renderer's draw blend mode, which is none by default.
    // Without this call the vertex alpha would be ignored and fades would come out as solid
    // colour.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  }
  void draw(const hb::SoftMesh& mesh) {
    SDL_RenderGeometry(renderer.get(), nullptr, mesh.vertices().data(), static_cast<int>(mesh.vertices().size()),
                       mesh.indices().data(), static_cast<int>(mesh.indices().size()));
  }
  SDL_Color at(int x, int y) {
    // SDL queues draw calls, so presenting is what makes sure they have reached the surface before
    // a pixel is read.
    SDL_RenderPresent(renderer.get());
    return hb::pixel_at(*surface, x, y);
  }
};

void expect_color(SDL_Color actual, SDL_Color expected, int tolerance, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

// With the default radius of 0 the path is a plain rectangle. Coordinates here are surface pixels
// with y running down, unlike the painter's screen units.
std::vector<Vec2> rect_path(float left, float top, float width, float height, float radius = 0) {
  std::vector<Vec2> path;
  hb::rounded_rect_path(left, top, width, height, radius, path);
  return path;
}

TEST(SoftPaint, AGradientRunsFromItsTopColourToItsBottomColour) {
  Canvas canvas(100, 120);
  hb::SoftMesh mesh;
  const SDL_Color top{255, 0, 0, 255}, bottom{0, 0, 255, 255};
  // The last two numbers are the y values where the top and bottom colours are reached. Row 60 is
  // (60 - 10) / 100 = half way, hence equal red and blue of about 128.
  mesh.fill_gradient(rect_path(10, 10, 80, 100, 12), {top, bottom, 10, 110});
  canvas.draw(mesh);
  expect_color(canvas.at(50, 12), {250, 0, 5, 255}, 6, "top row");
  expect_color(canvas.at(50, 60), {128, 0, 128, 255}, 6, "middle");
  expect_color(canvas.at(50, 108), {5, 0, 250, 255}, 6, "bottom row");
  expect_color(canvas.at(50, 5), kBackground, 1, "above the shape");
  // The corner's arc is centred at (22, 22) with radius 12, and this pixel's middle is about 14.8
  // away, so it lies outside. The wide tolerance leaves room for the softened rim.
  expect_color(canvas.at(11, 11), kBackground, 30, "outside the rounded corner");
}

TEST(SoftPaint, AShadowIsSolidInsideAndFadesOutAcrossItsEdge) {
  Canvas canvas(120, 120);
  hb::SoftMesh mesh;
  const SDL_Color black{0, 0, 0, 255};
  mesh.shadow(rect_path(20, 20, 80, 80), 16, black);
  canvas.draw(mesh);
  expect_color(canvas.at(60, 60), black, 1, "middle");
  expect_color(canvas.at(30, 60), black, 1, "well inside the edge");
  // On the edge half the shadow: halfway between the shadow and the background.
  expect_color(canvas.at(20, 60), {10, 20, 30, 255}, 4, "on the edge");
  const SDL_Color outside = canvas.at(25 - 20, 60);
  expect_color(outside, kBackground, 4, "past the blur");
  // This is 6 pixels outside the edge at x = 20. The blue channel must lie between the 30 found on
  // the edge and the background's 60, which shows that the fade crosses the edge and does not stop
  // there.
  const SDL_Color fading = canvas.at(14, 60);
  EXPECT_LT(fading.b, kBackground.b) << "the fade reaches beyond the edge";
  EXPECT_GT(fading.b, 30) << "but is lighter than on the edge";
}

TEST(SoftPaint, ATinyShapeKeepsASolidMiddleUnderAWideBlur) {
  Canvas canvas(60, 60);
  hb::SoftMesh mesh;
  // The blur of 30 is far wider than the 8-pixel square, so moving the outline inward by half the
  // blur would turn it inside out. The middle must still take the background's blue from 60 to
  // below 20.
  mesh.shadow(rect_path(26, 26, 8, 8), 30, {0, 0, 0, 255});
  canvas.draw(mesh);
  const SDL_Color middle = canvas.at(30, 30);
  EXPECT_LT(middle.b, 20);
}

TEST(SoftPaint, BadPathsPaintNothing) {
  Canvas canvas(40, 40);
  hb::SoftMesh mesh;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The repeated point and the NaN leave one usable point, and the two-point path below encloses
  // no area. Both calls write to the same mesh, so its being empty covers both.
  const std::vector<Vec2> degenerate = {{5, 5}, {5, 5}, {nan, 3}};
  mesh.fill_gradient(degenerate, {{255, 0, 0, 255}, {255, 0, 0, 255}, 0, 40});
  mesh.shadow(std::vector<Vec2>{{1, 1}, {30, 30}}, 8, {0, 0, 0, 255});
  EXPECT_TRUE(mesh.empty());
}

TEST(SpriteCache, ASpriteIsDrawnOnceAndBlendsLikeItsTriangles) {
  Canvas direct(80, 80), blitted(80, 80);
  // A glow (half-transparent throughout its fade, as an explosion ring) under a gradient disc.
  auto draw = [](hb::SoftMesh& mesh) {
    // The glow is translucent on purpose: a sprite is blended once into its texture and again onto
    // the canvas, and multiplying colour by alpha twice would darken such pixels, while opaque
    // ones would not show it.
    mesh.shadow(rect_path(10, 14, 60, 60, 12), 16, {255, 140, 60, 120});
    std::vector<Vec2> disc;
    hb::circle_path({40, 40}, 24, disc);
    mesh.fill_gradient(disc, {{255, 220, 120, 255}, {230, 120, 40, 255}, 16, 64});
  };
  hb::SoftMesh mesh;
  draw(mesh);
  direct.draw(mesh);

  hb::SpriteCache cache(*blitted.renderer);
  int draws = 0;
  auto counted = [&](hb::SoftMesh& m) {
    ++draws;
    draw(m);
  };
  hb::Sprite sprite = cache.get("disc", 80, 80, counted);
  ASSERT_NE(sprite.texture, nullptr);
  // The same key and size must give back the stored texture without calling the draw function
  // again, which the counter confirms.
  EXPECT_EQ(cache.get("disc", 80, 80, counted).texture, sprite.texture);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(cache.bytes(), 80u * 80u * 4u);
  SDL_Rect target{0, 0, 80, 80};
  SDL_RenderCopy(blitted.renderer.get(), sprite.texture, nullptr, &target);

  // Across the soft edges (the shadow's fade, the disc's rim) the blit matches the triangles.
  for (int x : {2, 6, 10, 14, 16, 40, 64, 66, 70, 74}) {
    expect_color(blitted.at(x, 60), direct.at(x, 60), 4, "x " + std::to_string(x));
  }
  expect_color(blitted.at(40, 40), direct.at(40, 40), 2, "the disc's middle");
}

TEST(SpriteCache, RefusesSizesItCannotHoldAndDropsTheOldestOverBudget) {
  Canvas canvas(16, 16);
  // The budget is 8192 bytes, exactly two 32 by 32 sprites at 4 bytes a pixel. Adding "c"
  // therefore pushes out "a", the first one stored.
  hb::SpriteCache cache(*canvas.renderer, 2 * 32 * 32 * 4);
  auto nothing = [](hb::SoftMesh&) {};
  EXPECT_EQ(cache.get("zero", 0, 10, nothing).texture, nullptr);
  EXPECT_EQ(cache.get("huge", hb::SpriteCache::kMaxSide + 1, 10, nothing).texture, nullptr);
  for (const char* key : {"a", "b", "c"}) ASSERT_NE(cache.get(key, 32, 32, nothing).texture, nullptr);
  EXPECT_EQ(cache.sprites(), 2u);
  int redrawn = 0;
  cache.get("a", 32, 32, [&](hb::SoftMesh&) { ++redrawn; });
  EXPECT_EQ(redrawn, 1) << "the oldest went and is drawn again";
}

// A hand-made icon folder: a square icon filling the left half of its box.
class IconCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fill is white because a texture's colour modulation multiplies each channel: white turns
    // into exactly the tint, while a darker fill would dim it.
    test_support::write_file(
        dir_ / "half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">)"
                           R"(<path fill="#fff" d="M0 0h256v512H0z"/></svg>)");
    test_support::write_file(dir_ / "broken.svg", "this is not an image");
    test_support::write_file(dir_ / "garbled.svg",
                             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512"><path d="M)");
  }
  test_support::TempDir dir_;
  Canvas canvas_{64, 64};
};

TEST_F(IconCacheTest, AnIconIsRasterizedOnceASizeAndTintedByTheTextureColour) {
  hb::IconCache cache(*canvas_.renderer, dir_.path());
  hb::IconImage image = cache.get("half", 30);
  ASSERT_NE(image.texture, nullptr) << cache.problems();
  EXPECT_EQ(image.size, 32);
  // Sizes are rounded up before the lookup, so 30 and 31.5 both become 32 and share one raster of
  // 32 * 32 * 4 = 4096 bytes.
  EXPECT_EQ(cache.get("half", 31.5f).texture, image.texture);
  EXPECT_EQ(cache.rasters(), 1u);
  EXPECT_EQ(cache.bytes(), 32u * 32u * 4u);

  SDL_SetTextureColorMod(image.texture, 255, 200, 0);
  // The 32-pixel raster is stretched to 64, which puts the border between the halves at column 32.
  // Columns 10 and 54 are far enough from it to escape filtering.
  SDL_Rect target{0, 0, 64, 64};
  SDL_RenderCopy(canvas_.renderer.get(), image.texture, nullptr, &target);
  expect_color(canvas_.at(10, 32), {255, 200, 0, 255}, 3, "the filled half, tinted");
  expect_color(canvas_.at(54, 32), kBackground, 3, "the empty half");
}

TEST_F(IconCacheTest, UnknownBrokenAndUnsafeIdsAnswerNothingAndAreNamed) {
  hb::IconCache cache(*canvas_.renderer, dir_.path());
  // The ids fail in different ways: no such file, a file that does not decode, a path leading out
  // of the folder, a name differing from half.svg only in case, and an empty id.
  for (const char* id : {"missing", "broken", "../half", "Half", ""}) {
    EXPECT_EQ(cache.get(id, 32).texture, nullptr) << id;
  }
  EXPECT_NE(cache.problems().find("missing.svg"), std::string::npos) << cache.problems();
  EXPECT_NE(cache.problems().find("broken.svg"), std::string::npos) << cache.problems();
  EXPECT_NE(cache.problems().find("'../half' is not an icon id"), std::string::npos) << cache.problems();
  EXPECT_EQ(cache.rasters(), 0u);
  // A cut-off file may come out blank, but it neither crashes nor leaks the decoder's memory.
  cache.get("garbled", 32);
}

TEST_F(IconCacheTest, SizesRoundUpToStepsAndTheOldestRastersGoOverBudget) {
  struct Case {
    float pixels;
    int size;
  };
  // Sizes of zero or less get the smallest step, 8. Steps widen as sizes grow: 8.1 goes up to 16,
  // 65 to 80 and 257 to 288, and anything too large is capped at kMaxSize.
  const Case cases[] = {{0, 8},   {-3, 8},  {1, 8},     {8, 8},     {8.1f, 16},
                        {64, 64}, {65, 80}, {250, 256}, {257, 288}, {5000, hb::IconCache::kMaxSize}};
  for (const Case& c : cases) EXPECT_EQ(hb::IconCache::size_step(c.pixels), c.size) << c.pixels;

  hb::IconCache cache(*canvas_.renderer, dir_.path(), 3 * 64 * 64 * 4);
  for (float size : {64.0f, 48.0f, 32.0f, 16.0f, 64.0f, 56.0f}) ASSERT_NE(cache.get("half", size).texture, nullptr);
  EXPECT_LE(cache.bytes(), 3u * 64 * 64 * 4);
  EXPECT_GE(cache.rasters(), 2u);
}

// Every icon the game names is in the committed set and rasterizes.
TEST(Icons, EveryCommittedIconRasterizes) {
  Canvas canvas(8, 8);
  const std::filesystem::path folder = std::filesystem::path(HB_TEST_DATA_DIR) / ".." / "assets" / "icons";
  hb::IconCache cache(*canvas.renderer, folder);
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".svg") continue;
    ++count;
    // The file name without its extension is the icon id. EXPECT lets the loop go on, so one run
    // reports each icon that fails.
    EXPECT_NE(cache.get(file.path().stem().string(), 48).texture, nullptr) << file.path();
  }
  // Without a lower bound an empty folder would pass, since the loop would have nothing to check.
  EXPECT_GE(count, 40);
  EXPECT_EQ(cache.problems(), "");
}

}  // namespace
