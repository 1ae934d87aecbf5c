/*
 * Plays keyframe clips on a small rig of named parts and checks the pose, the clock and the state
 * that result. The fixture parses its clips from JSON and hands them to a component on the root
 * object; stepping the world moves the animation on and poses the child that a track names. The
 * last test does the same with copies of a template, which may start a clip by themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/clip_json.h"
#include "engine/anim/rig_animation.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"

using namespace engine;

namespace {

constexpr float kNear = 1e-4f;

ClipHandle clip(const char* json) { return std::make_shared<const AnimationClip>(read_clip(Json::parse(json))); }

// A flying enemy's skeleton: a body part that bobs while idling.
class SkeletonTest : public ::testing::Test {
 protected:
  TypeRegistry types;
  World world{2, types};
  // The clips find the part by its name, so the child must be called "Body" like the target of the
  // track.
  GameObject& enemy = world.create("enemy");
  GameObject& body = world.create("Body", &enemy);
  RigAnimation& skeleton = enemy.add_component<RigAnimation>();

  void SetUp() override {
    // FlyIdle lifts the body to 0.2 at half a second and back to 0 at one second. Attack has no
    // tracks and so moves nothing.
    skeleton.animations = {
        clip(R"({"name": "FlyIdle", "length": 1, "tracks": [{"target": "Body", "property": "offset",
                 "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0.2, 0]}, {"time": 1, "value": [0, 0, 0]}]}]})"),
        clip(R"({"name": "Attack", "length": 0.5})"),
    };
  }
  // A default frame is 1/60 s, so 30 frames make half a second.
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step();
  }
};

TEST_F(SkeletonTest, AnswersWhichAnimationsItHas) {
  EXPECT_TRUE(skeleton.has_animation("FlyIdle"));
  EXPECT_TRUE(skeleton.has_animation("Attack"));
  // Names are matched with regard to case.
  EXPECT_FALSE(skeleton.has_animation("flyidle"));
  EXPECT_FALSE(skeleton.has_animation(""));
}

TEST_F(SkeletonTest, APlayPosesThePartsAndHoldsTheLastPoseWhenNotLooping) {
  ASSERT_TRUE(skeleton.set_animation(0, "FlyIdle", false));
  EXPECT_EQ(skeleton.current_animation(), "FlyIdle");
  frames(30);
  EXPECT_NEAR(skeleton.animation_time(), 0.5f, kNear);
  EXPECT_NEAR(body.transform().local_position().y, 0.2f, kNear);
  EXPECT_FALSE(skeleton.is_complete());
  // 75 frames in all, 1.25 s, is past the clip's length of 1, so the pose stays at the last key.
  frames(45);
  EXPECT_TRUE(skeleton.is_complete());
  EXPECT_NEAR(body.transform().local_position().y, 0.0f, kNear);
}

TEST_F(SkeletonTest, ALoopingPlayWrapsAndARepeatedPlayStartsOver) {
  skeleton.play("FlyIdle", true);
  frames(75);
  EXPECT_TRUE(skeleton.is_looping());
  EXPECT_FALSE(skeleton.is_complete());
  // 1.25 s wraps to 0.25, halfway up to the key of 0.2.
  EXPECT_NEAR(body.transform().local_position().y, 0.1f, kNear);
  skeleton.play("FlyIdle", true);
  EXPECT_EQ(skeleton.animation_time(), 0);
}

TEST_F(SkeletonTest, AnUnknownNameOrAnotherTrackLeavesTheCurrentAnimationGoing) {
  skeleton.play("Attack", true);
  frames(3);
  EXPECT_FALSE(skeleton.play("Jump", false));
  // The clip exists, but only track 0 is accepted.
  EXPECT_FALSE(skeleton.set_animation(1, "FlyIdle", false));
  EXPECT_EQ(skeleton.current_animation(), "Attack");
  // Three frames, 0.05 s: the refused calls did not restart the clock.
  EXPECT_NEAR(skeleton.animation_time(), 0.05f, kNear);
}

TEST_F(SkeletonTest, TheStartAnimationPlaysUnlessTheGameChoseOneFirst) {
  // Copies are made through the registry, so the types must be in it before instantiate.
  register_engine_types(types);
  GameObject& original = world.create_template("flyer");
  world.create("Body", &original);
  RigAnimation& s = original.add_component<RigAnimation>();
  s.animations = skeleton.animations;
  s.start_animation = "FlyIdle";

  GameObject* idle = world.instantiate(original, {}, Quat::identity(), nullptr);
  ASSERT_NE(idle, nullptr);
  // The start animation is already current, and looping, before any frame has run.
  EXPECT_EQ(idle->get<RigAnimation>()->current_animation(), "FlyIdle");
  EXPECT_TRUE(idle->get<RigAnimation>()->is_looping());

  GameObject* attacker = world.instantiate(original, {}, Quat::identity(), nullptr);
  attacker->get<RigAnimation>()->play("Attack", false);
  // The first frame must not put the start animation back over the one chosen before it.
  frames(1);
  EXPECT_EQ(attacker->get<RigAnimation>()->current_animation(), "Attack");
}

}  // namespace
