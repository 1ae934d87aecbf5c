// A stage-tinted shape is the stage's background mixed toward its tint, opaque, and follows the
// background when a stage sets another, and its tint when that changes.
#include <gtest/gtest.h>

#include "effects/stage_tint.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"
#include "engine/view/camera.h"

using effects::StageTint;

namespace {

TEST(StageTint, TheShapeIsTheBackgroundMixedTowardTheTintAndOpaque) {
  engine::World world(1);
  engine::GameObject& eye = world.create("Main Camera");
  engine::Camera& camera = eye.add_component<engine::Camera>();
  engine::GameObject& road = world.create("Road");
  engine::Shape& shape = road.add_component<engine::Shape>();
  StageTint& tint = road.add_component<StageTint>();
  struct Case {
    engine::Color background, tint, expected;
  };
  const Case cases[] = {{{0, 0, 0, 1}, {1, 1, 1, 0.25f}, {0.25f, 0.25f, 0.25f, 1}},
                        {{0.4f, 0.8f, 0, 1}, {1, 1, 1, 0.25f}, {0.55f, 0.85f, 0.25f, 1}},
                        {{0.4f, 0.8f, 0, 1}, {0, 0, 0, 0.5f}, {0.2f, 0.4f, 0, 1}}};
  for (const Case& test : cases) {
    camera.background = test.background;
    tint.tint = test.tint;
    world.step();
    EXPECT_NEAR(shape.fill.r, test.expected.r, 1e-5f);
    EXPECT_NEAR(shape.fill.g, test.expected.g, 1e-5f);
    EXPECT_NEAR(shape.fill.b, test.expected.b, 1e-5f);
    EXPECT_EQ(shape.fill.a, 1.0f);
  }
}

}  // namespace
