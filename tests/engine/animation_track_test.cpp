// A track sampled with the key index it remembers from the last sample gives the value a fresh search
// gives, wherever time jumps: forward by a frame, back to the start of a loop, past either end.
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace {

engine::AnimationTrack ramp_with_a_jump() {
  engine::AnimationTrack track;
  track.property = engine::TrackProperty::Scale;
  // Two keys at 1 s: the value jumps from 10 to 20 there.
  for (auto [time, value] : std::vector<std::pair<float, float>>{{0, 0}, {1, 10}, {1, 20}, {3, 40}}) {
    track.keys.push_back({time, {value, value, value, 0}});
  }
  return track;
}

TEST(AnimationTrack, ARememberedKeyGivesTheSameValueWhereverTimeJumps) {
  struct Sample {
    float time;
    float value;
  };
  const std::vector<Sample> visits = {{2, 30},       {0.5f, 5}, {5, 40}, {-1, 0},    {1, 20},
                                      {0.25f, 2.5f}, {3, 40},   {0, 0},  {2.5f, 35}, {0.75f, 7.5f}};
  const engine::AnimationTrack track = ramp_with_a_jump();
  size_t later = 0;
  for (const Sample& visit : visits) {
    EXPECT_FLOAT_EQ(track.sample(visit.time, later)[0], visit.value) << "at " << visit.time << " s";
    EXPECT_FLOAT_EQ(track.sample(visit.time)[0], visit.value) << "at " << visit.time << " s, searched";
  }
}

TEST(AnimationTrack, AnActiveTrackHoldsEachKeyUntilTheNext) {
  engine::AnimationTrack track;
  track.property = engine::TrackProperty::Active;
  track.keys = {{0, {1}}, {0.5f, {0}}, {1, {1}}};
  size_t later = 0;
  for (auto [time, value] :
       std::vector<std::pair<float, float>>{{0.49f, 1}, {0.5f, 0}, {0.99f, 0}, {1, 1}, {0.1f, 1}}) {
    EXPECT_EQ(track.sample(time, later)[0], value) << "at " << time << " s";
  }
}

}  // namespace
