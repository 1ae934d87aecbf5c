// A stage-coloured shape takes its stage theme's colour and outline at start; a stage without an entry
// keeps the shape's own.
#include <gtest/gtest.h>

#include "effects/stage_colour.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"

using effects::StageColour;
using engine::Color;

namespace {

// Compared channel by channel with a small floating-point tolerance, so a failure names the
// channel that differs.
void expect_colour(Color actual, Color expected) {
  EXPECT_FLOAT_EQ(actual.r, expected.r);
  EXPECT_FLOAT_EQ(actual.g, expected.g);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
  EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(StageColour, TheShapeTakesTheColoursOfTheStageItIsPlayedOn) {
  const Color own{0.5f, 0.5f, 0.5f, 1}, own_rim{0, 0, 0, 1};
  const Color green{0.25f, 0.75f, 0.25f, 1}, red{0.75f, 0.25f, 0.25f, 1};
  const Color dark_green{0, 0.5f, 0, 1}, dark_red{0.5f, 0, 0, 1};
  // The lists below have two entries, so stage 2 is the first index past their end and -1 lies
  // before their start. Both must leave the shape with its own fill and outline.
  struct Case {
    int stage;
    Color fill, outline;
  } cases[] = {{0, green, dark_green}, {1, red, dark_red}, {2, own, own_rim}, {-1, own, own_rim}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // Made anew for each case and ahead of the world, so no stage number carries over and the
    // world goes first at the end of the round.
    engine::ScopedPreferenceStore prefs;
    engine::prefs().set_int("fakestage", c.stage);
    engine::World world(1);
    engine::GameObject& verge = world.create("Verge");
    engine::Shape& shape = verge.add_component<engine::Shape>();
    shape.fill = own;
    shape.outline = own_rim;
    StageColour& colour = verge.add_component<StageColour>();
    colour.colours = {green, red};
    colour.outlines = {dark_green, dark_red};
    // The first step starts the component, which is when it colours the shape, so the stage
    // number, the shape's own colours and both lists must be set before it.
    world.step();
    expect_colour(shape.fill, c.fill);
    expect_colour(shape.outline, c.outline);
  }
}

}  // namespace
