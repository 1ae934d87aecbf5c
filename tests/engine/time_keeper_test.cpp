// The clock stops while anything holds it and runs at the chosen speed again only once nothing does.
#include <gtest/gtest.h>

#include "engine/core/time_keeper.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Holder : Component {
  static void describe(Describe<Holder>&) {}
};

class Clock : public ::testing::Test {
 protected:
  Clock() { types.add<Holder>("ClockHolder"); }
  Holder& holder(const char* name) { return world.create(name).add_component<Holder>(); }

  // The order matters: world is built from types, and keeper refers to a service obtained from
  // world.
  TypeRegistry types;
  World world{1, types};
  TimeKeeper& keeper = world.service<TimeKeeper>();
};

TEST_F(Clock, TwoPausesEachReleaseOnlyTheirOwnHold) {
  Holder& dialog = holder("dialog");
  Holder& choice = holder("choice");
  keeper.choose_speed(1.5f);
  EXPECT_FLOAT_EQ(world.time_scale(), 1.5f);
  keeper.hold(choice);
  keeper.hold(dialog);
  // The new speed is remembered while the clock is held and takes effect at the last release, in
  // place of 1.5.
  keeper.choose_speed(1.0f);
  EXPECT_FLOAT_EQ(world.time_scale(), 0) << "a new speed waits for the holds";
  keeper.release(dialog);
  EXPECT_FLOAT_EQ(world.time_scale(), 0) << "the choice still holds the clock";
  // A second release by the same holder must change nothing. With a plain counter, two holds less
  // two releases would start the clock although choice still holds it.
  keeper.release(dialog);
  EXPECT_TRUE(keeper.held_by(choice));
  keeper.release(choice);
  EXPECT_FLOAT_EQ(world.time_scale(), 1.0f);
}

TEST_F(Clock, HoldingTwiceIsOneHold) {
  Holder& dialog = holder("dialog");
  keeper.hold(dialog);
  keeper.hold(dialog);
  // One release undoes both calls, where a counter would still stand at 1.
  keeper.release(dialog);
  EXPECT_FALSE(keeper.held());
  EXPECT_FLOAT_EQ(world.time_scale(), 1.0f);
}

TEST_F(Clock, AHoldEndsWithItsObject) {
  Holder& choice = holder("choice");
  keeper.hold(choice);
  // No release is called; the hold has to be gone by the end of the next step.
  world.destroy(choice.object());
  world.step();
  EXPECT_FALSE(keeper.held());
  EXPECT_FLOAT_EQ(world.time_scale(), 1.0f);
}

}  // namespace
