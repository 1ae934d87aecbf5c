// Showing a picture: the image takes its whole look, and nothing it cannot show changes the display.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "social/picture.h"

namespace {

// Four indexes must be refused, and each has to leave the display as it was, before a valid one
// copies shape, colour, outline, corner radius and glyph.
TEST(Picture, TheImageTakesThePicturesLookAndKeepsItsOwnWhereThereIsNone) {
  engine::World world{1};
  engine::Image& shown = world.create("Shown").add_component<engine::Image>();
  shown.color = engine::Color::white();
  shown.glyph = "before";
  engine::Image& hex = world.create("Hex").add_component<engine::Image>();
  hex.shape = engine::ImageShape::Hex;
  hex.color = {0.34f, 0.78f, 0.37f, 1};
  hex.outline_color = engine::Color::black();
  hex.outline_width = 5;
  hex.corner_radius = 3;
  hex.glyph = "H";
  engine::GameObject& gone = world.create("Gone");
  std::vector<social::Picture> pictures{&hex, &gone.add_component<engine::Image>()};
  // The step lets the removal take effect. Index 1 then lies inside the list but its picture is
  // gone, while -1, 2 and 99 lie outside it.
  world.destroy(gone);
  world.step();

  for (int index : {-1, 1, 2, 99}) {
    EXPECT_FALSE(social::show_picture(&shown, pictures, index)) << index;
    EXPECT_EQ(shown.glyph, "before") << index;
  }
  // No image to show on is also answered with false, even though index 0 is valid.
  EXPECT_FALSE(social::show_picture(nullptr, pictures, 0));

  ASSERT_TRUE(social::show_picture(&shown, pictures, 0));
  EXPECT_EQ(shown.shape, engine::ImageShape::Hex);
  EXPECT_EQ(shown.glyph, "H");
  EXPECT_FLOAT_EQ(shown.color.g, 0.78f);
  EXPECT_FLOAT_EQ(shown.outline_width, 5);
  EXPECT_FLOAT_EQ(shown.corner_radius, 3);
}

}  // namespace
