// The marks beside a screenshot point at the pixels of the colour-safe pieces and of the bars'
// fills and backs, in picture rows from the top, and leave out what does not show there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../engine/ui_test_support.h"
#include "driver/screen_marks.h"
#include "engine/draw/shape.h"
#include "engine/ui/mask.h"
#include "engine/ui/slider.h"
#include "engine/view/screen.h"

namespace {

using namespace engine;
using nlohmann::json;

class ScreenMarks : public ::testing::Test {
 protected:
  ScreenMarks() {
    world.service<Screen>().width = 720;
    world.service<Screen>().height = 1280;
    ui_test::add_battle_camera(world);
  }

  // A weapon as the templates make it: a dressed disc of 0.36 with a 0.05 rim and a 0.5 pictogram.
  Shape& weapon(const char* icon, Vec3 at) {
    Shape& shape = world.create(icon).add_component<Shape>();
    shape.transform().set_local_position(at);
    shape.radius = 0.36f;
    shape.outline_width = 0.05f;
    shape.glyph_size = 0.5f;
    shape.icon = icon;
    shape.safe_fill = Color{0.75f, 0.12f, 0.88f, 1};
    return shape;
  }

  Slider& bar(GameObject& parent, const char* name, float value) {
    RectTransform& rect = ui_test::add_rect(world, parent, name, {0, 0}, {200, 20});
    Slider& slider = rect.object().add_component<Slider>();
    slider.value = value;
    return slider;
  }

  json marks() {
    world.step(0);
    return driver::screen_marks(world);
  }

  World world;
};

// At (1, 0.1, -4) the battle camera shows the disc's centre at (420, 370), row 910 of 1280; 60 pixels a
// unit put the pictogram's edge 15 pixels out and the rim's inside 18.6.
TEST_F(ScreenMarks, APieceIsSampledBesideItsPictogramInsideItsRim) {
  weapon("weapon-arc", {1, 0.1f, -4});
  weapon("weapon-lancer", {0, 0.1f, -4}).safe_fill = Color::clear();
  weapon("hidden", {0, 0.1f, -4}).object().set_active(false);
  weapon("", {0, 0.1f, -4});
  const json m = marks();
  EXPECT_EQ(m["width"], 720);
  EXPECT_EQ(m["height"], 1280);
  ASSERT_EQ(m["bodies"].size(), 1u) << "only a shown colour-safe body with a pictogram: " << m.dump();
  const json& arc = m["bodies"][0];
  EXPECT_EQ(arc["kind"], "weapon-arc");
  EXPECT_EQ(arc["look"], json::parse("[1.0, 1.0, 1.0, 1.0]"));
  EXPECT_EQ(arc["points"], json::parse("[[403, 910], [403, 910], [402, 910], [436, 910], [436, 910], [437, 910]]"));
}

// Bodies 0.5 apart (30 pixels) overlap: each side facing the other lies under its neighbour, whose
// disc reaches 1.4 times its 21.6 pixels. A body flashing from a hit shows white, not its colour, but
// still hides what it covers.
TEST_F(ScreenMarks, WhereBodiesOverlapOrFlashNothingIsSampled) {
  weapon("weapon-arc", {1, 0.1f, -4});
  weapon("weapon-lancer", {1.5f, 0.1f, -4}).flash = 0.5f;
  const json m = marks();
  ASSERT_EQ(m["bodies"].size(), 1u) << m.dump();
  EXPECT_EQ(m["bodies"][0]["kind"], "weapon-arc");
  EXPECT_EQ(m["bodies"][0]["points"], json::parse("[[403, 910], [403, 910], [402, 910]]"));
}

// A bar 200 wide centred on the screen runs from x 260 to 460: half full, its fill shows at 310 and its
// back at 410. A bar almost empty or almost full, or outside its mask, shows too little to sample.
TEST_F(ScreenMarks, ABarIsSampledOnItsFillAndItsBackWhereBothShow) {
  GameObject& canvas = ui_test::add_canvas(world).object();
  bar(canvas, "Half", 0.5f);
  bar(canvas, "AlmostEmpty", 0.1f);
  bar(canvas, "AlmostFull", 0.9f);
  RectTransform& window = ui_test::add_rect(world, canvas, "Window", {0, 300}, {720, 100});
  window.object().add_component<Mask>();
  bar(window.object(), "Scrolled", 0.5f).get<RectTransform>()->anchored_position = {0, -300};
  const json m = marks();
  ASSERT_EQ(m["bars"].size(), 1u) << m.dump();
  EXPECT_EQ(m["bars"][0]["where"], "/Canvas/Half");
  EXPECT_EQ(m["bars"][0]["fill"], json::parse("[[310, 640]]"));
  EXPECT_EQ(m["bars"][0]["back"], json::parse("[[410, 640]]"));
}

}  // namespace
