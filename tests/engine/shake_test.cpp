/*
 * Checks that induced stress adds up, wears off with game time and displaces what the camera
 * draws, not where it stands. The fixture puts camera and shake on one object and steps the world
 * frame by frame, while the build-up and seed tests use a shake without a camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/camera_shake.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"

using namespace engine;

namespace {

class ShakeTest : public ::testing::Test {
 protected:
  // Each of these members is initialised from the ones above it, so their order must stay.
  World world{4};
  GameObject& eye = world.create("Main Camera");
  Camera& camera = eye.add_component<Camera>();
  CameraShake& shake = eye.add_component<CameraShake>();

  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step();
  }
};

struct Inductions {
  std::vector<float> amounts;
  float stress;
};

class StressBuildsUp : public ::testing::TestWithParam<Inductions> {};

TEST_P(StressBuildsUp, ToAtMostOne) {
  World world;
  CameraShake& shake = world.create("eye").add_component<CameraShake>();
  for (float amount : GetParam().amounts) shake.induce_stress(amount);
  EXPECT_NEAR(shake.stress, GetParam().stress, 1e-6f);
}

// Stress is held between 0 and 1: three times 0.35 would be 1.05 and stops at 1, and -1 from
// nothing stays at 0. A negative amount within range is subtracted, 0.5 - 0.2 = 0.3, and NaN
// leaves the 0.2 already there.
INSTANTIATE_TEST_SUITE_P(Shake, StressBuildsUp,
                         ::testing::Values(Inductions{{0.2f}, 0.2f}, Inductions{{0.2f, 0.35f}, 0.55f},
                                           Inductions{{0.35f, 0.35f, 0.35f}, 1.0f}, Inductions{{5}, 1.0f},
                                           Inductions{{0.5f, -0.2f}, 0.3f}, Inductions{{-1}, 0.0f},
                                           Inductions{{0.2f, std::numeric_limits<float>::quiet_NaN()}, 0.2f}));

TEST_F(ShakeTest, StressWearsOffWithGameTime) {
  shake.induce_stress(0.9f);
  // Losing 0.3 in 12 frames is 0.025 a frame; at that rate the other 0.6 is gone after 24, within
  // the last 30 frames below.
  frames(12);
  EXPECT_NEAR(shake.stress, 0.6f, 1e-4f);
  world.set_time_scale(0);
  frames(30);
  EXPECT_NEAR(shake.stress, 0.6f, 1e-4f);
  world.set_time_scale(1);
  frames(30);
  EXPECT_EQ(shake.stress, 0);
  EXPECT_EQ(shake.offset(), Vec3{});
  EXPECT_EQ(camera.draw_offset, Vec3{});
}

TEST_F(ShakeTest, TheShakeMovesTheDrawnCameraNeverItsTransform) {
  eye.transform().set_local_position({1, 10, 2});
  shake.induce_stress(0.5f);
  float most = 0;
  for (int i = 0; i < 10; ++i) {
    frames(1);
    EXPECT_EQ(camera.draw_offset, shake.offset());
    // The travel allowed shrinks with the square of the stress, so a stress of 0.5 permits a
    // quarter of max_offset.
    float s2 = shake.stress * shake.stress;
    EXPECT_LE(std::fabs(shake.offset().x), shake.max_offset.x * s2 + 1e-6f);
    EXPECT_LE(std::fabs(shake.offset().z), shake.max_offset.z * s2 + 1e-6f);
    // Without this maximum the bounds above would also pass for a shake that stands still.
    most = std::max(most, shake.offset().length());
  }
  EXPECT_GT(most, 0.0f);
  EXPECT_EQ(eye.transform().local_position(), (Vec3{1, 10, 2}));
}

TEST_F(ShakeTest, DeactivatingTheCameraPutsItsDrawnViewBack) {
  shake.induce_stress(1);
  frames(3);
  // Were the offset already zero here, the check after deactivation would prove nothing.
  ASSERT_NE(camera.draw_offset, Vec3{});
  eye.set_active(false);
  EXPECT_EQ(camera.draw_offset, Vec3{});
}

// Each call builds a fresh world and induces the same stress, so two results can differ through
// the seed alone.
std::vector<Vec3> offsets(uint64_t seed) {
  World world(seed);
  CameraShake& shake = world.create("eye").add_component<CameraShake>();
  shake.induce_stress(1);
  std::vector<Vec3> out;
  for (int i = 0; i < 20; ++i) {
    world.step();
    out.push_back(shake.offset());
  }
  return out;
}

TEST(Shake, TheSameSeedShakesTheSameWay) {
  EXPECT_EQ(offsets(8), offsets(8));
  EXPECT_NE(offsets(8), offsets(9));
}

}  // namespace
