#include "engine/draw/text_weight.h"

#include <gtest/gtest.h>

namespace {

// A text keeps its face at every screen size: bold from 18 pixels of the 720 x 1280 screen, however
// many pixels that makes on this one.
TEST(TextWeight, ATextKeepsItsFaceOnEveryScreen) {
  struct Case {
    const char* screen;
    float width, height, text_size;
    bool bold;
  };
  const Case cases[] = {
      {"the reference screen, at the threshold", 720, 1280, 18, true},
      {"the reference screen, just under it", 720, 1280, 17.9f, false},
      {"a 450 x 800 window, 18 reference pixels", 450, 800, 11.25f, true},
      {"a 450 x 800 window, under them", 450, 800, 11, false},
      {"a 390 x 844 phone at 3x, 18 reference pixels", 1170, 2532, 29.25f, true},
      {"a 390 x 844 phone at 3x, under them", 1170, 2532, 28, false},
      {"a wide window, measured by its height", 2560, 1440, 20.25f, true},
      {"a wide window, under it", 2560, 1440, 20, false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::drawn_bold(c.text_size, c.width, c.height), c.bold) << c.screen;
}

TEST(TextWeight, AnEmptyScreenMeasuresAsTheReference) { EXPECT_EQ(engine::reference_scale(0, 0), 1); }

}  // namespace
