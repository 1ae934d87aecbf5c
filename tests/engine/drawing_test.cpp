/*
 * Builds draw lists from small worlds and checks the commands that come out: their kind, order,
 * place, clip and colour. Most tests set up shapes or canvas elements through the DrawScene
 * helpers, call build, and read the commands. The world's shapes come first by layer and then
 * hierarchy order, followed by the canvases by sort order. View settings and the dressing alter
 * the commands and not the components, and one test steps two equal worlds to show that drawing
 * leaves the game's state alone.
 */
#include <gtest/gtest.h>

#include "engine/draw/draw_list_clipping.h"
#include "engine/draw/drawing.h"
#include "engine/draw/dressing.h"
#include "engine/draw/shape.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/view/view_settings.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;
using Kind = DrawCommand::Kind;

namespace {

// A style unlike the game's, so that the numbers below can only come from it.
Dressing test_dressing() {
  Dressing style;
  style.shadow_ink = {0.1f, 0.2f, 0.3f, 1};
  // Offset, blur and the alpha given to the shadow ink. The three depths differ in each number, so
  // a test can tell which one was used.
  style.low = {2, 3, 0.5f};
  style.mid = {5, 7, 0.625f};
  style.high = {9, 11, 0.75f};
  // How far a gradient's top goes towards white: 0.8 becomes 0.8 + 0.5 * 0.2 = 0.9.
  style.top_lift = 0.5f;
  style.text_shadow_alpha = 0.375f;
  return style;
}

// For colours that are mixed or multiplied, where rounding rules out an exact comparison.
void expect_color(Color drawn, Color wanted, const char* what) {
  EXPECT_NEAR(drawn.r, wanted.r, 1e-5f) << what;
  EXPECT_NEAR(drawn.g, wanted.g, 1e-5f) << what;
  EXPECT_NEAR(drawn.b, wanted.b, 1e-5f) << what;
  EXPECT_NEAR(drawn.a, wanted.a, 1e-5f) << what;
}

// Gives each test a fresh world with the style above. A test that needs a world without a style,
// or several worlds, makes its own.
struct DrawScene : ::testing::Test {
  DrawScene() { world.service<Drawing>().set_dressing(test_dressing()); }

  World world;
  // Comes after the world, which has to exist before a camera can be added to it.
  Camera& camera = add_battle_camera(world);
  DrawList list;

  Shape& shape(const char* name, Shape::Kind kind, Vec3 at, int layer = 0) {
    GameObject& o = world.create(name);
    o.transform().set_local_position(at);
    Shape& s = o.add_component<Shape>();
    s.kind = kind;
    s.layer = layer;
    return s;
  }
  Image& image(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
    return add_rect(world, parent, name, at, size).object().add_component<Image>();
  }
  // Returns a reference into the one list, which the next build fills anew. Copy out what must
  // outlast another build.
  const std::vector<DrawCommand>& build() {
    world.service<Drawing>().build(list);
    return list.commands();
  }
};

TEST_F(DrawScene, ASmallSceneInLayersThenCanvases) {
  camera.set_background("#708CFF");
  Canvas& canvas = add_canvas(world);
  Image& panel = image(canvas.object(), "Panel", {0, 0}, {200, 100});
  panel.shape = ImageShape::Rounded;
  Text& label = add_rect(world, panel.object(), "Label", {0, 0}, {200, 100}).object().add_component<Text>();
  label.set_text("Wave 1");
  // Made before the cell but on a higher layer, so it must be drawn after it. The canvas, made
  // before both, must come last.
  Shape& top = shape("Enemy", Shape::Kind::Circle, {0, 0, 10}, 2);
  top.outline_width = 0.1f;
  Shape& cell = shape("Cell", Shape::Kind::Hex, {0, 0, 0.5f}, 0);
  cell.radius = 0.75f;
  cell.glyph = "+";
  // An inactive object and a disabled component are both left out of the commands.
  shape("Hidden", Shape::Kind::Box, {}, 0).object().set_active(false);
  shape("Disabled", Shape::Kind::Box, {}, 0).enabled = false;

  const auto& commands = build();
  EXPECT_EQ(list.background, (Color{0x70 / 255.0f, 0x8C / 255.0f, 1, 1}));
  EXPECT_EQ(list.width, 720);
  EXPECT_EQ(list.height, 1280);
  std::vector<Kind> kinds;
  for (const DrawCommand& c : commands) kinds.push_back(c.kind);
  // Cell and glyph, enemy and outline, then panel and label. Without gradient or shadow an outline
  // is a command of its own.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Polygon, Kind::Text, Kind::Circle, Kind::CircleOutline, Kind::RoundedRect,
                                      Kind::Text}));
  // The cell: a flat-top hexagon 0.75 units (45 pixels) round the screen centre.
  ASSERT_EQ(commands[0].points.size(), 6u);
  expect_near(commands[0].points[0], {405, 640});
  expect_near(commands[0].points[1], {382.5f, 640 + 45 * std::sqrt(3.0f) / 2});
  // The enemy, 9.5 units up the screen.
  expect_near(commands[2].center, {360, 640 + 9.5f * 60});
  // The default radius of 0.5 units is 30 pixels at 60 a unit, and the 0.1 outline is 6.
  EXPECT_NEAR(commands[2].radius, 30, 1e-3);
  EXPECT_NEAR(commands[3].thickness, 6, 1e-3);
  // Centred on the 720 x 1280 screen: 360 - 100 = 260 and 640 - 50 = 590.
  expect_rect(commands[4].rect, {260, 590, 200, 100});
  EXPECT_EQ(commands[5].text, "Wave 1");
}

TEST_F(DrawScene, ShapesFollowTurnScaleTintAndTheDrawnCamera) {
  Shape& box = shape("Base", Shape::Kind::Box, {1, 0, 0.5f});
  box.size = {2, 1};
  box.transform().set_local_rotation(Quat::euler({0, 90, 0}));
  box.transform().set_local_scale({2, 1, 1});
  box.fill = {1, 0.5f, 0.5f, 1};
  box.tint = {0.5f, 1, 1, 1};
  box.alpha = 0.5f;
  // The camera moves one unit up the screen, so what it draws moves 60 pixels down: 640 - 60 =
  // 580.
  camera.draw_offset = {0, 0, 1};
  const auto& commands = build();
  ASSERT_EQ(commands.size(), 1u);
  // The extent of the points is compared, which leaves the drawing free to start at any corner.
  float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
  for (Vec2 p : commands[0].points) {
    lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
    lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
  }
  // Scaled to 4 x 1 and turned a quarter: 1 unit wide and 4 tall on screen, shifted down one unit.
  EXPECT_NEAR(hi_x - lo_x, 60, 1e-2);
  EXPECT_NEAR(hi_y - lo_y, 240, 1e-2);
  EXPECT_NEAR(0.5f * (lo_x + hi_x), 420, 1e-2);
  EXPECT_NEAR(0.5f * (lo_y + hi_y), 580, 1e-2);
  // Fill times tint, channel by channel, with alpha applied on top: 1 * 0.5, 0.5 * 1, 0.5 * 1 and
  // 1 * 0.5.
  EXPECT_EQ(commands[0].color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

// A player who asked for less motion sees the camera still, whatever its shake.
TEST_F(DrawScene, ReducedMotionDrawsTheCameraWithoutItsShake) {
  shape("Cell", Shape::Kind::Circle, {});
  // Taken by value, as the next build refills the list.
  const Vec2 still = build().at(0).center;
  camera.draw_offset = {0, 0, 1};
  const Vec2 shaken = build().at(0).center;
  world.service<ViewSettings>().reduced_motion = true;
  const Vec2 calm = build().at(0).center;
  // Proves that the shake shows at all; without this the two checks below could pass for a camera
  // that ignores its offset.
  EXPECT_NE(shaken.y, still.y);
  EXPECT_EQ(calm.x, still.x);
  EXPECT_EQ(calm.y, still.y);
  EXPECT_EQ(camera.draw_offset, (Vec3{0, 0, 1})) << "the world's shake itself is untouched";
}

// Colour-safe colours are drawn only for a player who asked for them, and only by a shape that has them.
TEST_F(DrawScene, ColourSafeColoursAreDrawnOnlyWhenAskedAndWhereGiven) {
  Shape& weapon = shape("Weapon", Shape::Kind::Circle, {});
  weapon.fill = {1, 0, 0, 1};
  weapon.safe_fill = {0, 0, 1, 1};
  // Has no colour-safe fill, so it must keep its green when the setting is on.
  Shape& cell = shape("Cell", Shape::Kind::Circle, {2, 0, 0});
  cell.fill = {0, 1, 0, 1};
  // Returns copies of the two colours, so that each call can build again.
  auto fills = [&] {
    const auto& commands = build();
    return std::pair{commands.at(0).color, commands.at(1).color};
  };
  EXPECT_EQ(fills(), (std::pair{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}}));
  world.service<ViewSettings>().colour_safe = true;
  EXPECT_EQ(fills(), (std::pair{Color{0, 0, 1, 1}, Color{0, 1, 0, 1}}));
  EXPECT_EQ(weapon.fill, (Color{1, 0, 0, 1})) << "the world's colours are untouched";
}

TEST_F(DrawScene, AColourSafeImageKeepsTheAlphaAnimationGivesIt) {
  Canvas& canvas = add_canvas(world);
  Image& picture = image(canvas.object(), "Picture", {0, 0}, {10, 10});
  picture.color = {1, 0, 0, 0.5f};
  // Its alpha of 1 must not be used: red, green and blue come from here, the alpha of 0.5 from
  // color, where animation writes it.
  picture.safe_color = {0, 0, 1, 1};
  EXPECT_EQ(build().at(0).color, (Color{1, 0, 0, 0.5f}));
  world.service<ViewSettings>().colour_safe = true;
  EXPECT_EQ(build().at(0).color, (Color{0, 0, 1, 0.5f}));
}

TEST_F(DrawScene, CanvasesPaintOverTheWorldBySortOrder) {
  // Made first but with the higher sort order, so its black image must be painted last.
  Canvas& popup = add_canvas(world, "Popup", 3);
  Canvas& hud = add_canvas(world, "Hud", 0);
  image(popup.object(), "Dialog", {0, 0}, {10, 10}).color = Color::black();
  image(hud.object(), "Bar", {0, 0}, {10, 10}).color = Color::white();
  // Even a very high layer stays beneath the canvases.
  shape("Cell", Shape::Kind::Circle, {}, 5000);
  const auto& commands = build();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, Kind::Circle);
  EXPECT_EQ(commands[1].color, Color::white());
  EXPECT_EQ(commands[2].color, Color::black());
}

// A bar, a label and an image lying in the world take their rectangle's layer among the world's shapes;
// the same on a canvas are drawn over the world whatever their rectangle says.
TEST_F(DrawScene, UiInTheWorldDrawsOnItsRectanglesLayer) {
  shape("Road", Shape::Kind::Box, {}, 1).size = {12, 20};
  GameObject& marks = world.create("Marks");
  // Turned to lie on the ground, facing the camera that looks down at it.
  marks.transform().set_local_rotation(Quat::euler({90, 0, 0}));
  RectTransform& bar = add_rect(world, marks, "Bar", {0, 0}, {1, 0.12f});
  bar.draw_layer = 7;
  // Within layer 7 the order decides: the number, at 0, is drawn before the bar although the bar
  // was made first.
  bar.draw_order = 2;
  bar.object().add_component<Slider>().value = 0.5f;
  RectTransform& number = add_rect(world, marks, "Number", {0, 0.5f}, {1, 0.4f});
  number.draw_layer = 7;
  number.object().add_component<Text>().set_text("20");
  RectTransform& gauge = add_rect(world, marks, "Gauge", {0, -0.5f}, {1, 0.1f});
  gauge.draw_layer = 3;
  gauge.object().add_component<Image>();
  Canvas& canvas = add_canvas(world);
  RectTransform& hud = add_rect(world, canvas.object(), "Hud", {0, 0}, {10, 10});
  hud.draw_layer = 7;
  hud.object().add_component<Image>();

  const auto& commands = build();
  std::vector<std::pair<Kind, int>> drawn;
  for (const DrawCommand& c : commands) drawn.push_back({c.kind, c.layer});
  // Road on 1, gauge on 3, then the number and the bar's two rectangles on 7. The canvas image
  // asked for 7 as well but goes to the UI's base layer.
  EXPECT_EQ(drawn, (std::vector<std::pair<Kind, int>>{{Kind::Polygon, 1},
                                                      {Kind::RoundedRect, 3},
                                                      {Kind::Text, 7},
                                                      {Kind::RoundedRect, 7},
                                                      {Kind::RoundedRect, 7},
                                                      {Kind::RoundedRect, kUiLayerBase}}));
}

TEST_F(DrawScene, AMaskClipsWhatItsChildrenDraw) {
  Canvas& canvas = add_canvas(world);
  Image& frame = image(canvas.object(), "Frame", {0, 0}, {200, 100});
  frame.object().add_component<Mask>();
  Image& inside = image(frame.object(), "Inside", {50, 0}, {200, 40});
  // Lies wholly above the mask, so it must give no command instead of one with an empty clip.
  image(frame.object(), "Outside", {0, 300}, {20, 20});
  Image& grandchild = image(inside.object(), "Grandchild", {0, 0}, {400, 400});
  // The fill is itself a clip and has to be combined with the mask's. The picture spans x 210 to
  // 610 and its left half ends at 410; the mask starts at 260, which leaves 150 pixels.
  grandchild.fill_amount = 0.5f;
  const auto& commands = build();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_FALSE(clips(commands[0].clip));                // the mask's own image is not clipped by itself
  expect_rect(commands[1].clip, {260, 590, 200, 100});  // the mask's rectangle
  // The rectangle keeps its full size even where it passes the mask's edge at 460; cutting is left
  // to the clip.
  expect_rect(commands[1].rect, {310, 620, 200, 40});
  // The grandchild's fill (its left half, x from 210 to 410) within the mask.
  expect_rect(commands[2].clip, {260, 590, 150, 100});
  // The grandchild moves along with its parent and leaves the mask too, so the frame's own image
  // is the one command left.
  inside.object().get<RectTransform>()->anchored_position = {0, 500};  // moved out of the mask
  EXPECT_EQ(build().size(), 1u);
}

TEST_F(DrawScene, ACutOutImageDrawsOnlyAroundItsMask) {
  Canvas& canvas = add_canvas(world);
  Image& hole = image(canvas.object(), "Hole", {0, 0}, {100, 100});
  // The mask still marks out its rectangle but draws no image, so the commands below belong to the
  // overlay alone.
  hole.object().add_component<Mask>().show_graphic = false;
  Image& overlay = image(hole.object(), "Overlay", {0, 0}, {0, 0});
  RectTransform* stretched = overlay.object().get<RectTransform>();
  // Larger than the screen on each side, so the area drawn is bounded by the screen and not by the
  // overlay.
  stretched->size_delta = {2000, 2000};
  // Turns the mask round: the image shows where the mask is not.
  overlay.material.set_int("_StencilComp", kStencilNotEqual);
  const auto& commands = build();
  // Four strips around the 100 x 100 hole at the screen centre cover the screen.
  ASSERT_EQ(commands.size(), 4u);
  float area = 0;
  for (const DrawCommand& c : commands) {
    EXPECT_FALSE(rect_contains(c.clip, {360, 640}));
    area += c.clip.width * c.clip.height;
  }
  // Together with no strip holding the centre, the sum 921600 - 10000 shows that the strips cover
  // the rest without overlapping.
  EXPECT_NEAR(area, 720 * 1280 - 100 * 100, 1);
}

TEST_F(DrawScene, ImagesFillInPartAndDisabledButtonsGreyOut) {
  Canvas& canvas = add_canvas(world);
  // Spans x 260 to 460 and y 630 to 650. A quarter is 50 pixels, from the left edge or, reversed,
  // from 410; half of the height is the lower 10.
  Image& gauge = image(canvas.object(), "Gauge", {0, 0}, {200, 20});
  struct Case {
    FillMethod method;
    bool reverse;
    float amount;
    size_t commands;
    ScreenRect clip;
  } cases[] = {
      {FillMethod::Horizontal, false, 0.25f, 1, {260, 630, 50, 20}},
      {FillMethod::Horizontal, true, 0.25f, 1, {410, 630, 50, 20}},
      {FillMethod::Vertical, false, 0.5f, 1, {260, 630, 200, 10}},
      {FillMethod::Horizontal, false, 0, 0, {}},
      {FillMethod::Horizontal, false, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    gauge.fill_method = c.method;
    gauge.fill_reverse = c.reverse;
    gauge.fill_amount = c.amount;
    const auto& commands = build();
    ASSERT_EQ(commands.size(), c.commands);
    // An empty fill draws nothing, so there is no command to look at; a full one is drawn without
    // a clip.
    if (c.commands) expect_rect(commands[0].clip, c.clip);
  }
  // A part of a turn is no rectangle, so a radial fill is drawn as a polygon where the others use
  // a clip.
  gauge.fill_method = FillMethod::Radial;
  gauge.fill_amount = 0.5f;
  ASSERT_EQ(build().size(), 1u);
  EXPECT_EQ(list.commands()[0].kind, Kind::Polygon);
  Button& button = gauge.object().add_component<Button>();
  button.interactable = false;
  // Without a disabled face of its own, the button's tint greys the image.
  EXPECT_EQ(build()[0].color, button.disabled_tint);
}

TEST_F(DrawScene, ADisabledButtonWithAGreyFaceDrawsInItWithoutAShadow) {
  Canvas& canvas = add_canvas(world);
  Image& face = image(canvas.object(), "Face", {0, 0}, {200, 80});
  face.color = {0.95f, 0.37f, 0.36f, 1};
  face.outline_color = {0.6f, 0.2f, 0.2f, 1};
  face.outline_width = 3;
  face.shadow = ShadowDepth::Mid;
  Button& button = face.object().add_component<Button>();
  // With a disabled face set, these two colours replace the image's own outright and the shadow
  // goes, so the button looks flat.
  button.disabled_face = {0.66f, 0.66f, 0.74f, 1};
  button.disabled_rim = {0.41f, 0.41f, 0.46f, 1};
  struct Case {
    bool interactable;
    Color color, rim;
    bool shadow;
  } cases[] = {{true, face.color, face.outline_color, true}, {false, button.disabled_face, button.disabled_rim, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interactable);
    button.interactable = c.interactable;
    bool face_drawn = false, rim_drawn = false, shadow_cast = false;
    for (const DrawCommand& command : build()) {
      face_drawn |= command.color == c.color;
      // The rim may come as a command of its own or as the outline carried by the fill: a face
      // with a shadow carries it, one without may not.
      rim_drawn |= command.color == c.rim || (command.has_outline() && command.outline_color == c.rim);
      shadow_cast |= command.shadow.casts();
    }
    EXPECT_TRUE(face_drawn);
    EXPECT_TRUE(rim_drawn);
    EXPECT_EQ(shadow_cast, c.shadow);
  }
}

}  // namespace

namespace {

// Moves a rectangle through its anchored position each frame, as game code does.
struct Mover : Component {
  void update() override {
    // Needs a RectTransform on the same object; the panel it is added to has one.
    auto* rect = get<RectTransform>();
    rect->anchored_position = rect->anchored_position + Vec2{3, 1};
  }
};

// Runs the same five frames with or without drawing. The build comes between steps, so anything it
// changed would show in this frame's position or a later one. The icon does not move itself: its
// position depends on its parent's being carried through.
std::vector<Vec3> run_frames(bool drawn) {
  World world;
  Canvas& canvas = add_canvas(world);
  RectTransform& panel = add_rect(world, canvas.object(), "Panel", {0, 0}, {200, 200});
  panel.object().add_component<Mover>();
  RectTransform& icon = add_rect(world, panel.object(), "Icon", {10, 10}, {20, 20});
  DrawList list;
  std::vector<Vec3> seen;
  for (int frame = 0; frame < 5; ++frame) {
    world.step();
    if (drawn) world.service<Drawing>().build(list);
    seen.push_back(icon.transform().position());
  }
  return seen;
}

TEST_F(DrawScene, TheWorldDrawsInHierarchyOrderAsTheHierarchyChanges) {
  // The three lie on the same spot and layer, so hierarchy order alone decides which is drawn
  // first.
  Shape& a = shape("a", Shape::Kind::Circle, {});
  Shape& b = shape("b", Shape::Kind::Circle, {});
  Shape& c = shape("c", Shape::Kind::Circle, {});
  a.fill = {1, 0, 0, 1};
  b.fill = {0, 1, 0, 1};
  c.fill = {0, 0, 1, 1};
  // Spells the drawn order by colour: red is a, green is b, and anything else is c.
  auto drawn = [&] {
    std::string order;
    for (const DrawCommand& command : build()) order += command.color.r > 0 ? "a" : command.color.g > 0 ? "b" : "c";
    return order;
  };
  EXPECT_EQ(drawn(), "abc");
  c.object().set_sibling_index(0);
  EXPECT_EQ(drawn(), "cab");
  // A parent is drawn before its children, so a now follows b.
  a.object().set_parent(&b.object());
  EXPECT_EQ(drawn(), "cba");
  // Switching an object off and on must not lose its place, and a new object without a shape in
  // front of the others must not disturb them.
  c.object().set_active(false);
  c.object().set_active(true);
  world.create("new").set_sibling_index(0);
  EXPECT_EQ(drawn(), "cba");
  // Under a canvas a shape is the canvas's to draw, after the world.
  Canvas& canvas = add_canvas(world);
  c.object().set_parent(&canvas.object());
  EXPECT_EQ(drawn(), "bac");
  // With the canvas disabled c is not drawn at all; it does not fall back to the world's shapes.
  canvas.enabled = false;
  EXPECT_EQ(drawn(), "ba");
}

TEST(Drawing, DrawingAFrameChangesNothingTheGameReads) {
  std::vector<Vec3> headless = run_frames(false);
  std::vector<Vec3> drawn = run_frames(true);
  ASSERT_EQ(headless.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(headless[i], drawn[i]) << "frame " << i;
  // The icon starts at (10, 10) and its panel moves by (3, 1) in each of 5 frames: 10 + 15 and 10
  // + 5. This shows that the two equal runs did move.
  expect_near(headless.back(), {25, 15, 0});
}

TEST_F(DrawScene, ADressedShapeCarriesItsGradientRimShadowAndIconInItsCommands) {
  Shape& piece = shape("Piece", Shape::Kind::Hex, {0, 0, 0});
  piece.fill = {0.8f, 0.4f, 0.2f, 1};
  piece.outline = {0.4f, 0.2f, 0.1f, 1};
  piece.outline_width = 0.05f;
  piece.gradient = true;
  piece.shadow = ShadowDepth::Low;
  piece.icon = "weapon-blaster";
  const auto& commands = build();
  ASSERT_EQ(commands.size(), 2u) << "a dressed fill carries its outline as a rim";
  const DrawCommand& fill = commands[0];
  EXPECT_EQ(fill.kind, Kind::Polygon);
  ASSERT_TRUE(fill.top_color.has_value());
  // 0.8, 0.4 and 0.2 each go half of what they lack to 1: 0.9, 0.7 and 0.6. The alpha stays.
  expect_color(*fill.top_color, {0.9f, 0.7f, 0.6f, 1}, "half way to white");
  EXPECT_EQ(fill.outline_color, piece.outline);
  EXPECT_GT(fill.outline_width, 0);
  EXPECT_FLOAT_EQ(fill.shadow.offset, 2);
  EXPECT_FLOAT_EQ(fill.shadow.blur, 3);
  expect_color(fill.shadow.color, {0.1f, 0.2f, 0.3f, 0.5f}, "the low shadow");
  EXPECT_EQ(commands[1].kind, Kind::Icon);
  EXPECT_EQ(commands[1].icon, "weapon-blaster");
}

TEST_F(DrawScene, ACarriedShapeIsLargerAndCastsADeeperShadow) {
  struct Case {
    float height;
    float shadow_offset;
    float scale;
  };
  // At 0.1 above the ground the shape keeps the low shadow it asked for, offset 2. At 0.7 it
  // counts as carried and gets the mid one, offset 5, and the larger scale.
  const Case cases[] = {{0.1f, 2, 1}, {0.7f, 5, Shape::kLiftedScale}};
  for (const Case& test : cases) {
    World here;
    here.service<Drawing>().set_dressing(test_dressing());
    add_battle_camera(here);
    GameObject& o = here.create("Piece");
    o.transform().set_local_position({0, test.height, 0});
    Shape& s = o.add_component<Shape>();
    s.kind = Shape::Kind::Circle;
    s.radius = 0.5f;
    s.shadow = ShadowDepth::Low;
    DrawList drawn;
    here.service<Drawing>().build(drawn);
    ASSERT_EQ(drawn.commands().size(), 1u);
    DrawList flat;
    // A shape without a shadow is not enlarged even at height 0.7, so this second build gives the
    // plain radius to compare with.
    s.shadow = ShadowDepth::None;
    here.service<Drawing>().build(flat);
    EXPECT_FLOAT_EQ(drawn.commands()[0].shadow.offset, test.shadow_offset) << test.height;
    EXPECT_FLOAT_EQ(drawn.commands()[0].radius, flat.commands()[0].radius * test.scale) << test.height;
  }
}

TEST_F(DrawScene, AnImageIconAndAnOutlinedTextAndAHeldButton) {
  Canvas& canvas = add_canvas(world);
  Image& coin = image(canvas.object(), "Coin", {0, 0}, {40, 40});
  coin.icon = "coin";
  coin.outline_width = 2;
  Image& face = image(canvas.object(), "Fight", {100, 0}, {200, 80});
  face.shape = ImageShape::Rounded;
  face.gradient = true;
  face.shadow = ShadowDepth::Mid;
  Button& button = face.object().add_component<Button>();
  Text& label = add_rect(world, canvas.object(), "Label", {0, 100}, {200, 60}).object().add_component<Text>();
  label.set_text("Fight");
  label.outline_width = 3;
  // Builds again at each call, so it sees the button's state at that time, and returns the first
  // command of the kind by value. If there is none, a default command comes back and the checks on
  // it fail.
  auto find = [&](Kind kind) {
    for (const DrawCommand& c : build()) {
      if (c.kind == kind) return c;
    }
    return DrawCommand{};
  };
  EXPECT_EQ(find(Kind::Icon).icon, "coin");
  EXPECT_EQ(find(Kind::Icon).outline_width, 2);
  const DrawCommand text = find(Kind::Text);
  EXPECT_GT(text.outline_width, 0);
  // The shadow drops one pixel further than the outline is wide; a shorter drop would be hidden
  // under the outline. It has no blur.
  EXPECT_FLOAT_EQ(text.shadow.offset, text.outline_width + 1);
  EXPECT_EQ(text.shadow.blur, 0);
  expect_color(text.shadow.color, {0.1f, 0.2f, 0.3f, 0.375f}, "an outlined text's shadow");
  const DrawCommand up = find(Kind::RoundedRect);
  expect_color(up.shadow.color, {0.1f, 0.2f, 0.3f, 0.625f}, "the mid shadow on a canvas");
  ASSERT_TRUE(up.top_color.has_value());
  expect_color(*up.top_color, Color::white(), "white lifted stays white");
  button.pressed = true;
  // The face shrinks on both sides: it is narrower than before and its left edge has moved to the
  // right.
  const DrawCommand held = find(Kind::RoundedRect);
  EXPECT_FALSE(held.shadow.casts()) << "a held button loses its shadow";
  EXPECT_LT(held.rect.width, up.rect.width);
  EXPECT_GT(held.rect.x, up.rect.x) << "and shrinks about its centre";
}

TEST(Drawing, WithoutAStyleNothingIsLiftedOrShadowed) {
  // Made here because the DrawScene fixture sets a style, and this test is about a world where
  // none was set.
  World world;
  add_battle_camera(world);
  Shape& piece = world.create("Piece").add_component<Shape>();
  piece.fill = {0.8f, 0.4f, 0.2f, 1};
  piece.gradient = true;
  // The gradient, the deepest shadow and an outlined text are all asked for, so each would show if
  // a missing style had visible defaults.
  piece.shadow = ShadowDepth::High;
  Canvas& canvas = add_canvas(world);
  Text& label = add_rect(world, canvas.object(), "Label", {0, 0}, {200, 60}).object().add_component<Text>();
  label.set_text("Fight");
  label.outline_width = 3;
  DrawList list;
  world.service<Drawing>().build(list);
  ASSERT_EQ(list.commands().size(), 2u);
  for (const DrawCommand& c : list.commands()) {
    EXPECT_FALSE(c.shadow.casts()) << static_cast<int>(c.kind);
    // Either form is accepted: no top colour, or one equal to the fill, which draws the same flat
    // colour.
    if (c.top_color) {
      EXPECT_EQ(*c.top_color, c.color);
    }
  }
}

}  // namespace
