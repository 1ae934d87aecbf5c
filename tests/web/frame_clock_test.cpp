/*
 * Drives the frame clock with made-up display times and checks when it answers a step and how long
 * that step is. An empty answer means the refresh draws no frame. The last test covers the page's
 * option parser, which keeps its defaults when a value is malformed.
 */
#include "frame_clock.h"

#include <gtest/gtest.h>

#include "page_options.h"

namespace {

using web::FrameClock;

// Steps answered for display refreshes `interval` seconds apart.
std::vector<float> steps_over(int refreshes, double interval, int target_rate, double start = 10.0) {
  // Starting at 10 seconds shows that the first step does not depend on the clock's origin.
  // Refreshes without a step leave no entry.
  FrameClock clock;
  std::vector<float> steps;
  for (int i = 0; i < refreshes; ++i) {
    if (std::optional<float> step = clock.tick(start + i * interval, target_rate)) steps.push_back(*step);
  }
  return steps;
}

TEST(FrameClock, RunsAFrameAtTheTargetRateWhateverTheDisplayRate) {
  struct Case {
    const char* name;
    double refresh;
    int target;
    size_t frames_in_one_second;
    float step;
  };
  // A target of -1 gives 60 frames a second. At 144 Hz a frame falls every 2 or 3 refreshes, so
  // the steps are uneven and 0 skips their check.
  const Case cases[] = {
      {"60 Hz display, default rate", 1.0 / 60, -1, 60, 1.0f / 60},
      {"120 Hz display, default rate", 1.0 / 120, -1, 60, 1.0f / 60},
      {"60 Hz display, 30 a second", 1.0 / 60, 30, 30, 1.0f / 30},
      {"144 Hz display, 60 a second", 1.0 / 144, 60, 60, 0},
  };
  for (const Case& c : cases) {
    std::vector<float> steps = steps_over(static_cast<int>(1.0 / c.refresh), c.refresh, c.target);
    // The margin of one allows for a refresh count cut short by the cast and for rounding at the
    // edges.
    EXPECT_NEAR(static_cast<double>(steps.size()), static_cast<double>(c.frames_in_one_second), 1) << c.name;
    EXPECT_FLOAT_EQ(steps.front(), FrameClock::kFirstStep) << c.name;
    if (c.step > 0) {
      // The middle step is taken because the first is fixed and says nothing of the rhythm.
      EXPECT_NEAR(steps[steps.size() / 2], c.step, 1e-4) << c.name;
    }
  }
}

TEST(FrameClock, AStallStepsAtMostTheLongestStepAndTheRhythmStartsAfresh) {
  FrameClock clock;
  ASSERT_TRUE(clock.tick(0.0, 60));
  ASSERT_TRUE(clock.tick(1.0 / 60, 60));
  // Nearly five seconds have passed, but the answer is capped at kLongestStep.
  std::optional<float> after_stall = clock.tick(5.0, 60);
  ASSERT_TRUE(after_stall);
  EXPECT_FLOAT_EQ(*after_stall, FrameClock::kLongestStep);
  // Only 5 ms after the stall no frame is due: the lost time is not made up in a burst.
  EXPECT_FALSE(clock.tick(5.0 + 0.005, 60));
  std::optional<float> next = clock.tick(5.0 + 1.0 / 60, 60);
  ASSERT_TRUE(next);
  EXPECT_NEAR(*next, 1.0f / 60, 1e-4);
}

TEST(FrameClock, ATimeGoingBackwardsStepsNothing) {
  FrameClock clock;
  clock.tick(10.0, 60);
  std::optional<float> step = clock.tick(1.0, 60);
  // No step and a step of zero are both accepted; a negative one would fail.
  EXPECT_TRUE(!step || *step == 0.0f);
}

TEST(PageOptions, SeedSceneAndReducedMotionComeFromTheAddressAndJunkIsIgnored) {
  struct Case {
    std::vector<std::string> args;
    uint64_t seed;
    int scene;
    bool reduced_motion = false;
  };
  // Seed 1 and scene -1 are the defaults. "7x" is refused whole instead of read as 7, 99999999999
  // does not fit an int, and an unknown option does not stop the one after it from being read.
  const Case cases[] = {
      {{}, 1, -1},
      {{"--seed", "7", "--scene", "1"}, 7, 1},
      {{"--seed", "7x"}, 1, -1},
      {{"--scene", ""}, 1, -1},
      {{"--seed", "-3"}, 1, -1},
      {{"--scene", "99999999999"}, 1, -1},
      {{"--colour", "red", "--scene", "0"}, 1, 0},
      {{"--seed"}, 1, -1},
      {{"--reduced-motion", "1"}, 1, -1, true},
      {{"--reduced-motion", "0"}, 1, -1, false},
      {{"--reduced-motion", "yes"}, 1, -1, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = c.args;
    // The program name goes in before the pointers are taken, since inserting moves the strings
    // and would leave earlier pointers dangling.
    words.insert(words.begin(), "hexbastion");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    web::PageOptions options = web::parse_page_options(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(options.seed, c.seed) << ::testing::PrintToString(c.args);
    EXPECT_EQ(options.scene, c.scene) << ::testing::PrintToString(c.args);
    EXPECT_EQ(options.reduced_motion, c.reduced_motion) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
