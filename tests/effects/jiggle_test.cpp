// The jiggle moves an object around the pose it started in, driven by the physics steps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "effects/OJig.h"
#include "engine/core/world.h"
#include "engine/view/view_settings.h"

using effects::OJig;

namespace {

// About 0.157 s. Ten radians a second for that long moves a phase from 0 to pi/2, where the sine
// is 1, so one such jiggle shows the whole swing.
constexpr float kQuarterPeriod = std::numbers::pi_v<float> / 2 / 10;  // at the default 10 radians a second

class Jiggle : public ::testing::Test {
 protected:
  // The pose is set before the component is added and started, because the pose it finds at its
  // start is the one the jiggle swings around. The step of zero seconds lets it start without
  // moving the phases, so each test begins at phase 0. Fields such as power are set by the tests
  // afterwards and take effect from the next jiggle.
  OJig& jig_on(engine::Vec3 position = {}, engine::Vec3 scale = engine::Vec3::one(),
               engine::Quat rotation = engine::Quat::identity()) {
    engine::GameObject& o = world.create("Jiggler");
    o.transform().set_local_position(position);
    o.transform().set_local_scale(scale);
    o.transform().set_local_rotation(rotation);
    OJig& jig = o.add_component<OJig>();
    world.step(0);
    return jig;
  }
  engine::World world{3};
};

void expect_near(engine::Vec3 actual, engine::Vec3 wanted) {
  EXPECT_NEAR(actual.x, wanted.x, 1e-5f);
  EXPECT_NEAR(actual.y, wanted.y, 1e-5f);
  EXPECT_NEAR(actual.z, wanted.z, 1e-5f);
}

// Power and amount are left at their defaults. The reduced motion test below sets power 1 and sees
// a scale offset of 0.1 for a sine of 1, negative in y; here the same sine gives 0.01, so the
// default power is 0.1. Changing either default breaks these numbers.
TEST_F(Jiggle, ScaleAloneAtAQuarterPeriodGrowsInXAndZAndShrinksInY) {
  OJig& jig = jig_on();
  jig.jigPosition = jig.jigRotation = false;
  jig.jiggle(kQuarterPeriod);
  expect_near(jig.transform().local_scale(), {1.01f, 0.99f, 1.01f});
}

TEST_F(Jiggle, PowerZeroHoldsTheStartPoseWhileThePhasesAdvance) {
  OJig& jig = jig_on({1, 2, 3}, {2, 2, 2});
  // The amounts are set well away from zero, so that the power alone can be what keeps the object
  // still.
  jig.power = 0;
  jig.positionJigAmount = {1, 1, 1};
  jig.rotationJigAmount = {30, 30, 30};
  world.advance(1.0f);
  expect_near(jig.transform().local_position(), {1, 2, 3});
  expect_near(jig.transform().local_scale(), {2, 2, 2});
  EXPECT_EQ(jig.transform().local_rotation(), engine::Quat::identity());
  // Ten radians is more than a full turn of about 6.28, so the phases are expected as running
  // totals that don't wrap around.
  EXPECT_NEAR(jig.positionTime, 10.0f, 1e-3f) << "50 steps of 0.02 s at 10 radians a second";
  EXPECT_NEAR(jig.rotationTime, 10.0f, 1e-3f);
  EXPECT_NEAR(jig.scaleTime, 10.0f, 1e-3f);
}

TEST_F(Jiggle, SwitchedOffPartsKeepTheirPoseButTheirPhaseStillRuns) {
  OJig& jig = jig_on({0, 0, 5});
  jig.jigPosition = jig.jigScale = false;
  jig.positionJigAmount = {1, 0, 0};
  // Moved away from the start pose of {0, 0, 5} on purpose: a switched-off part must not be
  // written at all, and a jiggle that put the start position back would show up here.
  jig.transform().set_local_position({9, 9, 9});
  jig.jiggle(0.5f);
  expect_near(jig.transform().local_position(), {9, 9, 9});
  // 0.5 s at 10 radians a second, counted although the position part is off.
  EXPECT_FLOAT_EQ(jig.positionTime, 5.0f);
}

TEST_F(Jiggle, PositionAndRotationFollowTheSineOfTheirPhase) {
  OJig& jig = jig_on({0, 1, 0});
  jig.jigScale = false;
  jig.power = 1;
  jig.positionJigAmount = {0, 0, 2};
  jig.rotationJigAmount = {0, 90, 0};
  jig.jiggle(kQuarterPeriod);
  expect_near(jig.transform().local_position(), {0, 1, 2});
  // Ninety degrees about y takes forward, which is +z, to +x.
  expect_near(jig.transform().local_rotation().rotate(engine::Vec3::forward()), {1, 0, 0});
  // Two more quarter periods take the phase from pi/2 to 3/2 pi, where the sine is -1: z goes from
  // 2 to -2 while y stays at its start value of 1.
  jig.jiggle(2 * kQuarterPeriod);
  expect_near(jig.transform().local_position(), {0, 1, -2});
}

// At the top of the sine, with power 1, the jiggle turns by its whole amount: about z, then x, then y,
// and all of it after the start rotation, in the object's own axes.
TEST_F(Jiggle, TheRotationTurnsAboutZThenXThenYAfterTheStartRotation) {
  using engine::Vec3;
  // The axis is a direction in the object's own space and turned_to is where it points after the
  // jiggle. Each case is picked so that the wrong order gives another answer. In the first, x
  // takes forward to (0, -1, 0) and y can't move a vertical direction; with y first, forward would
  // go to (1, 0, 0) and x would leave it there. In the last, turning about y after the start
  // rotation instead of before it would leave forward at (0, -1, 0).
  struct Case {
    const char* what;
    Vec3 start_degrees;
    Vec3 amount;
    Vec3 axis;
    Vec3 turned_to;
  } cases[] = {
      {"x before y: forward tips down, then y leaves it there", {}, {90, 90, 0}, Vec3::forward(), {0, -1, 0}},
      {"x before y: up tips forward, then y swings it right", {}, {90, 90, 0}, Vec3::up(), {1, 0, 0}},
      {"z before x: up tips left, then x leaves it there", {}, {90, 0, 90}, Vec3::up(), {-1, 0, 0}},
      {"after a start looking down: y turns forward to the right first",
       {90, 0, 0},
       {0, 90, 0},
       Vec3::forward(),
       {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OJig& jig = jig_on({}, Vec3::one(), engine::Quat::euler(c.start_degrees));
    jig.jigPosition = jig.jigScale = false;
    jig.power = 1;
    jig.rotationJigAmount = c.amount;
    jig.jiggle(kQuarterPeriod);
    expect_near(jig.transform().local_rotation().rotate(c.axis), c.turned_to);
    // The cases share the fixture's world, so each jiggler is taken out before the next one is
    // made.
    world.destroy(jig.object());
    world.step(0);
  }
}

// Reduced motion holds every jiggling part at its start pose; the phases run on, so switching it off
// picks the jiggle up where it would have been.
TEST_F(Jiggle, ReducedMotionHoldsTheStartPoseUntilItIsSwitchedOff) {
  OJig& jig = jig_on({1, 2, 3}, {2, 2, 2});
  jig.power = 1;
  jig.positionJigAmount = {1, 1, 1};
  jig.rotationJigAmount = {30, 30, 30};
  engine::ViewSettings& view = world.service<engine::ViewSettings>();
  view.reduced_motion = true;
  // Each round adds pi/6 to the phase, so the sine runs through 0.5, 0.866, 1, 0.866, 0.5, 0 and
  // -0.5. Apart from the sixth round, a jiggle that ignored the setting would move the object.
  for (int step = 0; step < 7; ++step) {
    jig.jiggle(kQuarterPeriod / 3);
    expect_near(jig.transform().local_position(), {1, 2, 3});
    expect_near(jig.transform().local_scale(), {2, 2, 2});
    EXPECT_EQ(jig.transform().local_rotation(), engine::Quat::identity());
  }
  EXPECT_NEAR(jig.positionTime, 7 * std::numbers::pi_v<float> / 6, 1e-4f);
  view.reduced_motion = false;
  jig.jiggle(kQuarterPeriod / 3);  // the phase now stands at 4/3 pi, where the sine is -0.866
  expect_near(jig.transform().local_position(), {1 - 0.866025f, 2 - 0.866025f, 3 - 0.866025f});
  // The scale amounts are 0.1, -0.1 and 0.1, so a sine of -0.866 shrinks x and z and stretches y.
  // The offset is added to the start scale of 2, not multiplied by it.
  expect_near(jig.transform().local_scale(), {2 - 0.0866025f, 2 + 0.0866025f, 2 - 0.0866025f});
}

TEST_F(Jiggle, NeverDriftsFromTheStartPose) {
  OJig& jig = jig_on({4, 0, 0});
  jig.positionJigAmount = {1, 1, 1};
  world.advance(10.0f);
  // The wanted offset is worked out from the jiggle's own phase instead of from 10 s times 10
  // radians, so rounding gathered in the phase over the many steps doesn't count as drift. What is
  // tested is that the pose is the start plus one offset, and not a sum of offsets.
  const float s = std::sin(jig.positionTime) * jig.power;
  expect_near(jig.transform().local_position(), {4 + s, s, s});
}

}  // namespace
