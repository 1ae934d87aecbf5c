// Text grows with the player's text size as far as its rectangle holds it, and never below the size it
// was designed at.
#include "engine/ui/text_fit.h"

#include <gtest/gtest.h>

#include "engine/draw/drawing.h"
#include "engine/ui/text.h"
#include "engine/view/view_settings.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

TEST(TextFit, MeasuresTheWidestLineInTheWidestFace) {
  struct Case {
    const char* text;
    float width_in_ems, height_in_ems;
  };
  const Case cases[] = {
      {"", 0, 1.2f},
      {"i", 0.343f, 1.2f},
      {"W", 1.103f, 1.2f},
      {"100%", 3 * 0.696f + 1.002f, 1.2f},
      {"ab\nW", 0.675f + 0.716f, 1.2f + 1.164f},
      {"\xC3\xA9t\xC3\xA9", 1.103f + 0.478f + 1.103f, 1.2f},  // one advance a character, not a byte
  };
  for (const Case& c : cases) {
    const Vec2 extent = text_extent(c.text, 10);
    EXPECT_NEAR(extent.x, 10 * c.width_in_ems, 1e-3f) << c.text;
    EXPECT_NEAR(extent.y, 10 * c.height_in_ems, 1e-3f) << c.text;
  }
}

TEST(TextFit, GrowsAsFarAsTheRoomAllowsAndNeverShrinks) {
  // "ii" is 0.686 em wide and 1.2 em tall.
  struct Case {
    const char* what;
    float scale;
    Vec2 room;
    float size;
  };
  const Case cases[] = {
      {"at 100 %", 1.0f, {1000, 1000}, 20},
      {"at 150 % with room", 1.5f, {1000, 1000}, 30},
      {"at 125 % with room", 1.25f, {1000, 1000}, 25},
      {"as wide as the room", 1.5f, {0.686f * 24, 1000}, 24},
      {"as tall as the room", 1.5f, {1000, 1.2f * 27}, 27},
      {"no room to grow", 1.5f, {10, 10}, 20},
      {"a scale below 1", 0.5f, {1000, 1000}, 20},
  };
  for (const Case& c : cases) EXPECT_NEAR(fitted_text_size("ii", 20, c.scale, c.room), c.size, 1e-3f) << c.what;
}

// Several lines stand centred in their rectangle as one line does, not hanging from its middle.
TEST(TextFit, SeveralLinesAreCentredAsABlock) {
  const ScreenRect rect{0, 0, 100, 100};
  const float one = text_anchor(rect, 10, TextAlign::Center, 1).y;
  EXPECT_FLOAT_EQ(one, 50 - 3.5f);
  for (int lines : {2, 3, 10}) {
    const float first = text_anchor(rect, 10, TextAlign::Center, lines).y;
    const float last = first - 11.64f * static_cast<float>(lines - 1);
    EXPECT_NEAR(0.5f * (first + last), one, 1e-3f) << lines << " lines";
  }
  EXPECT_EQ(line_count("a"), 1);
  EXPECT_EQ(line_count("a\n\nb"), 3);
}

TEST(TextFit, ALabelIsDrawnAtThePlayersTextSize) {
  World world;
  Canvas& canvas = ui_test::add_canvas(world);
  Text& label = ui_test::add_rect(world, canvas.object(), "Label", {0, 0}, {400, 100}).object().add_component<Text>();
  label.text = "Wave 1";
  label.font_size = 32;
  DrawList list;
  auto drawn_size = [&] {
    world.service<Drawing>().build(list);
    return list.commands().at(0).text_size;
  };
  const float designed = drawn_size();
  world.service<ViewSettings>().text_scale = 1.5f;
  EXPECT_FLOAT_EQ(drawn_size(), 1.5f * designed);
}

}  // namespace
