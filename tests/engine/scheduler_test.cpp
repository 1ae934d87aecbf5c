/*
 * Checks when a world runs the calls its components schedule with a delay. The fixture builds a
 * world from its own type registry and adds one component whose operations log their names. A test
 * schedules calls through invoke, moves time on with advance or step, and then reads the log or
 * the scheduler's pending list.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace engine;

namespace {

struct Caller : Component {
  int calls = 0;
  std::vector<std::string> order;
  static void describe(Describe<Caller>& d) {
    d.field("calls", &Caller::calls).op("ping", &Caller::ping).op("pong", &Caller::pong).op("chain", &Caller::chain);
  }
  void ping() {
    ++calls;
    order.push_back("ping");
  }
  void pong() { order.push_back("pong"); }
  // A call made while due calls run waits for the next frame.
  void chain() {
    order.push_back("chain");
    invoke(&Caller::ping, 0.0f);
  }
};

class Scheduling : public ::testing::Test {
 protected:
  void SetUp() override {
    types.add<Caller>("Caller");
    caller = &world.create("c").add_component<Caller>();
  }
  // Declared ahead of world because members are initialised in declaration order and world's
  // initialiser uses it.
  TypeRegistry types;
  World world{1, types};
  Caller* caller = nullptr;
};

TEST_F(Scheduling, DelayedCallRunsAfterItsDelayInGameTime) {
  caller->invoke(&Caller::ping, 0.25f);
  world.advance(0.2f);
  EXPECT_EQ(caller->calls, 0);
  // This brings game time from 0.2 to 0.25, and reaching the due time is enough to run the call.
  world.advance(0.05f);
  EXPECT_EQ(caller->calls, 1);
  EXPECT_EQ(world.scheduler().pending_calls(), 0u);
}

TEST_F(Scheduling, DueCallsRunEarliestFirstTiesInOrderMade) {
  caller->invoke(&Caller::pong, 0.1f);
  caller->invoke(&Caller::ping, 0.05f);
  caller->invoke(&Caller::pong, 0.05f);
  world.advance(0.2f);
  EXPECT_EQ(caller->order, (std::vector<std::string>{"ping", "pong", "pong"}));
}

TEST_F(Scheduling, CallMadeByADueCallWaitsForTheNextFrame) {
  caller->invoke(&Caller::chain, 0.0f);
  world.step();
  EXPECT_EQ(caller->order, (std::vector<std::string>{"chain"}));
  world.step();
  EXPECT_EQ(caller->order, (std::vector<std::string>{"chain", "ping"}));
}

TEST_F(Scheduling, RunsOnADeactivatedObjectAndIsDroppedAfterDestruction) {
  caller->invoke(&Caller::ping, 0.1f);
  caller->object().set_active(false);
  world.advance(0.2f);
  EXPECT_EQ(caller->calls, 1);

  caller->invoke(&Caller::ping, 0.1f);
  // From here on only the pending count is read: the component behind caller must not be touched
  // once its object is destroyed.
  world.destroy(caller->object());
  world.advance(0.2f);
  EXPECT_EQ(world.scheduler().pending_calls(), 0u);
}

TEST_F(Scheduling, NeverDueWhileTheTimeScaleIsZero) {
  caller->invoke(&Caller::ping, 0.1f);
  caller->invoke(&Caller::pong, 0.0f);
  world.set_time_scale(0);
  // At scale 0 five seconds add no game time, so even the zero-delay pong stays pending.
  world.advance(5.0f);
  EXPECT_TRUE(caller->order.empty());
  world.set_time_scale(1);
  world.advance(0.1f);
  EXPECT_EQ(caller->order, (std::vector<std::string>{"pong", "ping"}));
}

TEST_F(Scheduling, TimeScaleStretchesGameTime) {
  world.set_time_scale(1.5f);
  caller->invoke(&Caller::ping, 0.3f);
  // 0.19 x 1.5 is 0.285, short of 0.3; the next 0.02 brings it to 0.315.
  world.advance(0.19f);
  EXPECT_EQ(caller->calls, 0);
  world.advance(0.02f);
  EXPECT_EQ(caller->calls, 1);
}

TEST_F(Scheduling, InvalidTimeScalesAreRefused) {
  world.set_time_scale(-1);
  EXPECT_EQ(world.time_scale(), 1);
  // NaN fails every ordered comparison, so a plain test for "below zero" would let it through.
  world.set_time_scale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(world.time_scale(), 1);
}

TEST_F(Scheduling, CallsByNameKeepTheirNameForTracing) {
  EXPECT_TRUE(caller->invoke("ping", 0.5f));
  caller->invoke(&Caller::pong, 0.1f);
  EXPECT_FALSE(caller->invoke("nothing", 0.5f));
  // Names come in due order, 0.1 before 0.5, not in the order made. The unknown name left no
  // entry, and a call made by member pointer still shows its described name.
  EXPECT_EQ(world.scheduler().pending_call_names(), (std::vector<std::string>{"pong", "ping"}));
}

}  // namespace
