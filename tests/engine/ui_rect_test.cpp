#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

TEST(RectTransform, AnchorsAndPivotsPlaceTheRectangle) {
  struct Case {
    const char* name;
    Vec2 anchor_min, anchor_max, pivot, anchored, size;
    ScreenRect wanted;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615, 100, 50}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {610, 1220, 100, 50}},
      {"pivot at the top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 50}, {310, 1230, 100, 50}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 700, 1260}},
      {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {0, 30, 720, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Canvas& canvas = add_canvas(world);
    RectTransform& rect = add_rect(world, canvas.object(), "r", c.anchored, c.size);
    rect.anchor_min = c.anchor_min;
    rect.anchor_max = c.anchor_max;
    rect.pivot = c.pivot;
    expect_rect(rect.screen_rect(), c.wanted);
  }
}

TEST(RectTransform, ChildrenLayOutInTheirParentsRectangle) {
  World world;
  Canvas& canvas = add_canvas(world);
  RectTransform& panel = add_rect(world, canvas.object(), "panel", {100, 0}, {200, 400});
  panel.pivot = {0, 0};
  RectTransform& corner = add_rect(world, panel.object(), "corner", {5, 5}, {20, 20});
  corner.anchor_min = corner.anchor_max = {1, 1};
  corner.pivot = {1, 1};
  // Panel: bottom left at the canvas centre moved 100 right.
  expect_rect(panel.screen_rect(), {460, 640, 200, 400});
  expect_rect(corner.screen_rect(), {645, 1025, 20, 20});
  panel.transform().set_local_scale({2, 2, 1});
  expect_rect(corner.screen_rect(), {830, 1410, 40, 40});
}

TEST(Canvas, ScalesTheReferenceSizeToFitTheScreen) {
  struct Case {
    float width, height, scale;
    Vec2 canvas_size;
  } cases[] = {{720, 1280, 1, {720, 1280}},
               {1440, 2560, 2, {720, 1280}},
               {1080, 1280, 1, {1080, 1280}},
               {720, 1920, 1, {720, 1920}},
               {1920, 1080, 1080.0f / 1280, {1920 * 1280.0f / 1080, 1280}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    World world;
    world.service<Screen>().width = c.width;
    world.service<Screen>().height = c.height;
    Canvas& canvas = add_canvas(world);
    EXPECT_NEAR(canvas.scale_factor(), c.scale, 1e-5);
    expect_near(canvas.size(), c.canvas_size, 1e-2f);
    RectTransform& rect = add_rect(world, canvas.object(), "r", {0, 0}, {100, 100});
    rect.anchor_min = rect.anchor_max = rect.pivot = {1, 1};
    // Pinned to the top-right corner of the screen, whatever its size.
    ScreenRect r = rect.screen_rect();
    EXPECT_NEAR(r.x + r.width, c.width, 1e-2);
    EXPECT_NEAR(r.y + r.height, c.height, 1e-2);
    EXPECT_NEAR(r.width, 100 * c.scale, 1e-2);
  }
}

// A phone's notch and home bar: what is anchored to an edge keeps clear of them, and margins that would
// leave no screen are not trusted.
TEST(Canvas, LaysOutInTheSafeArea) {
  struct Case {
    const char* name;
    Screen::Margins unsafe;
    float top, bottom, left;  // of the rectangles pinned to the corners
    float width;              // of a rectangle 100 canvas units wide: the safe width holds 720 of them
  } cases[] = {{"no cut-outs", {}, 2532, 0, 0, 162.5f},
               {"a notch and a home bar", {0, 0, 141, 102}, 2391, 102, 0, 162.5f},
               {"a notch on the left", {141, 0, 0, 63}, 2532, 63, 141, 142.92f},
               {"margins past the screen", {0, 0, 2000, 1000}, 2532, 0, 0, 162.5f},
               {"a negative margin", {0, 0, -40, 0}, 2532, 0, 0, 162.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.service<Screen>().width = 1170;
    world.service<Screen>().height = 2532;
    world.service<Screen>().unsafe = c.unsafe;
    Canvas& canvas = add_canvas(world);
    RectTransform& top = add_rect(world, canvas.object(), "top", {0, 0}, {100, 100});
    top.anchor_min = top.anchor_max = top.pivot = {0.5f, 1};
    RectTransform& corner = add_rect(world, canvas.object(), "corner", {0, 0}, {100, 100});
    corner.anchor_min = corner.anchor_max = corner.pivot = {0, 0};
    ScreenRect t = top.screen_rect(), b = corner.screen_rect();
    EXPECT_NEAR(t.y + t.height, c.top, 1e-2);
    EXPECT_NEAR(b.y, c.bottom, 1e-2);
    EXPECT_NEAR(b.x, c.left, 1e-2);
    EXPECT_NEAR(b.width, c.width, 1e-2);
  }
}

// One canvas through a run of changes, each to one thing its size depends on.
TEST(Canvas, ItsSizeFollowsTheScreenAndItsReferenceSize) {
  World world;
  Screen& screen = world.service<Screen>();
  Canvas& canvas = add_canvas(world);
  struct Step {
    const char* name;
    void (*change)(Screen&, Canvas&);
    Vec2 size;
  } steps[] = {
      {"as made", [](Screen&, Canvas&) {}, {720, 1280}},
      {"a wider screen", [](Screen& s, Canvas&) { s.width = 1080; }, {1080, 1280}},
      {"a cut-out on the left", [](Screen& s, Canvas&) { s.unsafe.left = 180; }, {900, 1280}},
      // 900 x 1152 of safe area: the height limits the scale to 0.9.
      {"a home bar", [](Screen& s, Canvas&) { s.unsafe.bottom = 128; }, {1000, 1280}},
      {"a shorter reference", [](Screen&, Canvas& c) { c.reference_height = 640; }, {720, 921.6f}},
      {"no reference width", [](Screen&, Canvas& c) { c.reference_width = 0; }, {900, 1152}},
      {"all as it was",
       [](Screen& s, Canvas& c) {
         s.width = 720;
         s.unsafe = {};
         c.reference_width = 720;
         c.reference_height = 1280;
       },
       {720, 1280}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(screen, canvas);
    expect_near(canvas.size(), step.size, 1e-2f);
  }
}

TEST(RectTransform, ScreenPointsIntoLocalSpace) {
  World world;
  world.service<Screen>().width = 1440;
  world.service<Screen>().height = 2560;  // canvas scale 2
  Canvas& canvas = add_canvas(world);
  RectTransform& rect = add_rect(world, canvas.object(), "r", {100, 200}, {100, 60});
  rect.pivot = {0, 0};
  struct Case {
    Vec2 screen, local;
    bool inside;
  } cases[] = {
      {{920, 1680}, {0, 0}, true},     // the pivot: (720 + 2 * 100, 1280 + 2 * 200)
      {{1020, 1740}, {50, 30}, true},  // the middle
      {{1120, 1800}, {100, 60}, true}, {{900, 1700}, {-10, 10}, false}, {{1000, 1810}, {40, 65}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.x);
    expect_near(rect.screen_to_local(c.screen), c.local);
    EXPECT_EQ(rect.contains(c.screen), c.inside);
  }
  // The canvas itself: its centre is its origin, in canvas units.
  RectTransform& whole = canvas.object().add_component<RectTransform>();
  expect_near(whole.screen_to_local({0, 0}), {-360, -640});
  expect_rect(whole.screen_rect(), {0, 0, 1440, 2560});
}

TEST(RectTransform, TransformAndAnchoredPositionMoveTogether) {
  World world;
  Canvas& canvas = add_canvas(world);
  RectTransform& rect = add_rect(world, canvas.object(), "r", {10, 20}, {50, 50});
  rect.anchor_min = rect.anchor_max = {0, 0};  // the reference point is the canvas' bottom left
  rect.sync();
  expect_near(rect.transform().local_position(), {-350, -620, 0});
  // Moving the object (a flight, an animation) moves its anchored position.
  rect.transform().set_position(rect.transform().position() + Vec3{5, -5, 0});
  rect.sync();
  expect_near(rect.anchored_position, {15, 15});
  // Setting the anchored position moves the object at once.
  rect.set_anchored_position({0, 0});
  expect_near(rect.transform().local_position(), {-360, -640, 0});
  expect_near(rect.screen_center(), {0, 0});
  // A field written directly is taken up by the next query.
  rect.anchored_position = {100, 100};
  expect_near(rect.screen_center(), {100, 100});
}

// Between frames the layout places every rectangle whose placement depends on something that changed.
TEST(RectTransform, TheFramesLayoutFollowsWhateverChanged) {
  struct Scene {
    World world;
    Canvas& canvas = add_canvas(world);
    // 200 x 100 across the canvas' middle, from 260 in on either side.
    RectTransform& panel = add_rect(world, canvas.object(), "panel", {0, 0}, {-520, 100});
    RectTransform& corner = add_rect(world, panel.object(), "corner", {0, 0}, {10, 10});
    Scene() {
      panel.anchor_min = {0, 0.5f};
      panel.anchor_max = {1, 0.5f};
      corner.anchor_min = corner.anchor_max = {1, 1};
    }
  };
  struct Case {
    const char* name;
    void (*change)(Scene&);
    Vec3 wanted;  // the corner's local position after a frame
  } cases[] = {
      {"nothing", [](Scene&) {}, {100, 50, 0}},
      {"the parent grows",
       [](Scene& s) {
         s.panel.size_delta = {-420, 100};
       },
       {150, 50, 0}},
      {"its own anchors move",
       [](Scene& s) {
         s.corner.anchor_min = s.corner.anchor_max = {0, 0};
       },
       {-100, -50, 0}},
      {"the parent's pivot moves",
       [](Scene& s) {
         s.panel.pivot = {0, 0};
       },
       {200, 100, 0}},
      {"the screen widens", [](Scene& s) { s.world.service<Screen>().width = 1080; }, {280, 50, 0}},
      {"an animation moves it",
       [](Scene& s) {
         s.corner.transform().set_local_position(s.corner.transform().local_position() + Vec3{7, 0, 0});
       },
       {107, 50, 0}},
      {"its anchored position is set",
       [](Scene& s) {
         s.corner.anchored_position = {-5, 0};
       },
       {95, 50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.world.step();
    c.change(scene);
    scene.world.step();
    expect_near(scene.corner.transform().local_position(), c.wanted);
  }
}

// The layout keeps its order of rectangles between frames and mends it as rectangles come and go and
// objects change places: whatever happened, every rectangle is still placed in its parent's.
TEST(RectTransform, TheLayoutFollowsRectanglesThatComeAndGo) {
  struct Scene {
    World world;
    Canvas& canvas = add_canvas(world);
    // 200 x 100 across the canvas' middle; it grows to 300 wide once the change is laid out.
    RectTransform& panel = add_rect(world, canvas.object(), "panel", {0, 0}, {-520, 100});
    RectTransform& corner = add_rect(world, panel.object(), "corner", {0, 0}, {10, 10});
    RectTransform& sibling = add_rect(world, panel.object(), "sibling", {0, 0}, {10, 10});
    GameObject& holder = world.create("holder", &canvas.object());  // no rectangle yet
    RectTransform& loose = add_rect(world, holder, "loose", {0, 0}, {10, 10});
    Scene() {
      panel.anchor_min = {0, 0.5f};
      panel.anchor_max = {1, 0.5f};
      corner.anchor_min = corner.anchor_max = {1, 1};
      loose.anchor_min = loose.anchor_max = {1, 1};
    }
  };
  struct Case {
    const char* name;
    // Changes the scene between two frames and names the rectangle to look at.
    RectTransform& (*change)(Scene&);
    Vec3 wanted;  // its local position once the panel has grown
  } cases[] = {
      {"nothing", [](Scene& s) -> RectTransform& { return s.corner; }, {150, 50, 0}},
      {"a sibling is destroyed",
       [](Scene& s) -> RectTransform& {
         s.world.destroy(s.sibling.object());
         return s.corner;
       },
       {150, 50, 0}},
      {"the panel is hidden and shown again",
       [](Scene& s) -> RectTransform& {
         s.panel.object().set_active(false);
         s.world.step();
         s.panel.object().set_active(true);
         return s.corner;
       },
       {150, 50, 0}},
      {"a rectangle joins the panel",
       [](Scene& s) -> RectTransform& {
         RectTransform& low = add_rect(s.world, s.panel.object(), "low", {0, 0}, {10, 10});
         low.anchor_min = low.anchor_max = {0, 0};
         return low;
       },
       {-150, -50, 0}},
      {"the holder gets a rectangle",
       [](Scene& s) -> RectTransform& {
         s.holder.add_component<RectTransform>().size_delta = {200, 100};
         return s.loose;
       },
       {100, 50, 0}},
      {"objects elsewhere change places",
       [](Scene& s) -> RectTransform& {
         s.world.create("elsewhere").set_sibling_index(0);
         return s.corner;
       },
       {150, 50, 0}},
      {"the panel moves to the front of the canvas",
       [](Scene& s) -> RectTransform& {
         s.panel.object().set_sibling_index(0);
         return s.corner;
       },
       {150, 50, 0}},
      {"the corner moves onto the canvas",
       [](Scene& s) -> RectTransform& {
         s.corner.object().set_parent(&s.canvas.object(), false);
         return s.corner;
       },
       {360, 640, 0}},
      // Framed by nothing, the panel is just its size delta: -420 wide.
      {"the panel moves under the holder",
       [](Scene& s) -> RectTransform& {
         s.panel.object().set_parent(&s.holder, false);
         return s.corner;
       },
       {-210, 50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.world.step();
    RectTransform& watched = c.change(scene);
    scene.world.step();
    scene.panel.size_delta = {-420, 100};
    scene.world.step();
    expect_near(watched.transform().local_position(), c.wanted);
  }
}

// A frame's updates read the layout of the screen and the rectangles the frame starts with: a window
// resized or a rectangle made between frames is laid out before them.
struct PlaceReader : Component {
  Ref<RectTransform> rect;
  Vec3 seen{};
  void update() override { seen = rect->transform().local_position(); }
  static void describe(Describe<PlaceReader>&) {}
};

TEST(RectTransform, UpdatesSeeTheLayoutOfWhatChangedBetweenFrames) {
  World world;
  Canvas& canvas = add_canvas(world);
  RectTransform& panel = add_rect(world, canvas.object(), "panel", {0, 0}, {0, 100});
  panel.anchor_min = {0, 0.5f};
  panel.anchor_max = {1, 0.5f};
  PlaceReader& reader = world.create("reader").add_component<PlaceReader>();
  reader.rect = &panel;
  world.step();
  world.step();

  world.service<Screen>().width = 1080;  // the canvas grows from 720 to 1080 wide
  RectTransform& corner = add_rect(world, panel.object(), "corner", {0, 0}, {10, 10});
  corner.anchor_min = corner.anchor_max = {1, 1};
  reader.rect = &corner;
  world.step();
  expect_near(reader.seen, {540, 50, 0});
}

TEST(RectTransform, SetSizeAccountsForStretchedAnchors) {
  World world;
  Canvas& canvas = add_canvas(world);
  RectTransform& rect = add_rect(world, canvas.object(), "r", {0, 0}, {0, 0});
  rect.anchor_min = {0, 0.5f};
  rect.anchor_max = {1, 0.5f};
  rect.set_size({700, 40});
  expect_near(rect.size(), {700, 40});
  expect_near(rect.size_delta, {-20, 40});
}

// A 100-unit viewport over 400 units of content, both centred on the canvas.
struct ScrollScene : ::testing::Test {
  World world;
  Canvas& canvas = add_canvas(world);
  RectTransform& viewport = add_rect(world, canvas.object(), "Viewport", {0, 0}, {200, 100});
  RectTransform& content = add_rect(world, viewport.object(), "Content", {0, 0}, {200, 400});
  ScrollView& view = viewport.object().add_component<ScrollView>();
  void SetUp() override {
    content.anchor_min = content.anchor_max = content.pivot = {0.5f, 1};
    view.viewport = &viewport;
    view.content = &content;
  }
  float content_top() { return content.screen_rect().y + content.screen_rect().height; }
  float content_bottom() { return content.screen_rect().y; }
};

TEST_F(ScrollScene, NormalisedPositionRunsFromTopToBottom) {
  const float viewport_top = 690, viewport_bottom = 590;
  struct Case {
    float set, read, top;
  } cases[] = {{1, 1, viewport_top},
               {0, 0, viewport_bottom + 400},
               {0.5f, 0.5f, viewport_top + 150},
               {2, 1, viewport_top},
               {-1, 0, viewport_bottom + 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    view.set_normalized_position(c.set);
    EXPECT_NEAR(view.normalized_position, c.read, 1e-5);
    EXPECT_NEAR(content_top(), c.top, 1e-3);
  }
  EXPECT_NEAR(view.viewport_height(), 100, 1e-5);
  EXPECT_NEAR(view.content_height(), 400, 1e-5);
}

TEST_F(ScrollScene, ContentShorterThanTheViewportStaysAtTheTop) {
  content.size_delta = {200, 60};
  view.set_normalized_position(0);
  EXPECT_NEAR(content_top(), 690, 1e-3);
}

}  // namespace
