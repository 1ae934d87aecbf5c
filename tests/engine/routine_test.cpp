/*
 * Checks when coroutine routines started on a component run, wait and end. The routines of one
 * component append to its log, and the tests move the world on with advance or step, then compare
 * the log and the scheduler's count of running routines. The fixture registers the component type
 * before it creates the object that carries it.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace engine;

namespace {

struct Waver : Component {
  std::vector<std::string> log;
  static void describe(Describe<Waver>&) {}

  Routine counting(int steps, float gap) {
    for (int i = 0; i < steps; ++i) {
      // Game time in hundredths; the added 0.5 rounds, so 0.4999 s still logs as 50.
      log.push_back("step" + std::to_string(i) + "@" + std::to_string(static_cast<int>(world().time() * 100 + 0.5)));
      co_await wait_seconds(gap);
    }
    log.push_back("done");
  }
  Routine per_frame() {
    for (;;) {
      log.push_back("frame" + std::to_string(world().frame()));
      co_await next_frame();
    }
  }
  Routine stopper() {
    log.push_back("before");
    co_await next_frame();
    // Stopping does not cut off the part already running: the caller goes on to its next co_await
    // and is not resumed from there.
    stop_all_routines();
    log.push_back("after stop");
    co_await next_frame();
    log.push_back("never");
  }
};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    types.add<Waver>("Waver");
    waver = &world.create("w").add_component<Waver>();
  }
  TypeRegistry types;
  World world{1, types};
  Waver* waver = nullptr;
};

TEST_F(Routines, FirstPartRunsInsideStartRoutine) {
  waver->start_routine(waver->counting(2, 0.5f));
  EXPECT_EQ(waver->log, (std::vector<std::string>{"step0@0"}));
}

TEST_F(Routines, WaitSecondsCountsGameTime) {
  waver->start_routine(waver->counting(3, 0.5f));
  world.advance(0.49f);
  EXPECT_EQ(waver->log.size(), 1u);
  world.advance(0.02f);
  ASSERT_EQ(waver->log.size(), 2u);
  EXPECT_EQ(waver->log[1], "step1@50");
  world.set_time_scale(0);
  world.advance(3);
  EXPECT_EQ(waver->log.size(), 2u);
  world.set_time_scale(1);
  // Covers the two waits left, which end at about 1.0 s and 1.5 s.
  world.advance(1.1f);
  EXPECT_EQ(waver->log.back(), "done");
  EXPECT_EQ(world.scheduler().running_routines(), 0u);
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
  // Moves the counter to 1, so the first entry comes from start_routine and the next two from the
  // steps.
  world.step();
  waver->start_routine(waver->per_frame());
  world.step();
  world.step();
  EXPECT_EQ(waver->log, (std::vector<std::string>{"frame1", "frame2", "frame3"}));
}

TEST_F(Routines, StopAllRoutinesEndsEveryRoutineIncludingTheCaller) {
  waver->start_routine(waver->per_frame());
  waver->start_routine(waver->stopper());
  world.advance(0.1f);
  EXPECT_EQ(std::count(waver->log.begin(), waver->log.end(), "after stop"), 1);
  EXPECT_EQ(std::count(waver->log.begin(), waver->log.end(), "never"), 0);
  EXPECT_EQ(world.scheduler().running_routines(), 0u);
}

TEST_F(Routines, DeactivationAndDestructionEndRoutines) {
  waver->start_routine(waver->per_frame());
  // No step follows: deactivation has to end the routine at once.
  waver->object().set_active(false);
  EXPECT_EQ(world.scheduler().running_routines(), 0u);
  waver->object().set_active(true);
  waver->start_routine(waver->per_frame());
  world.destroy(waver->object());
  world.step();
  EXPECT_EQ(world.scheduler().running_routines(), 0u);
}

}  // namespace
