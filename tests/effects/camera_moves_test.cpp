// The camera glide: its two speeds, which requests it refuses and when, and the name tag that turns to
// the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/cameralook.h"
#include "effects/cameramove.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"

using effects::cameralook;
using effects::cameramove;

namespace {

constexpr float kFrame = 1.0f / 60;

class CameraGlide : public ::testing::Test {
 protected:
  // The rig starts at the origin with its two targets 10 units away on opposite sides, so the sign
  // of x alone tells which move is running.
  CameraGlide() : rig(world.create("Rig").add_component<cameramove>()) {
    rig.dest = {10, 0, 0};
    rig.moredest = {-10, 0, 0};
  }
  engine::Vec3 at() const { return rig.transform().position(); }
  // Frames until the rig stands on `target` (within float steps), at most `limit` seconds of them.
  float seconds_to_arrive(engine::Vec3 target, float limit) {
    // The limit ends the loop for a rig that never arrives. The answer is then about `limit`,
    // which lies far from the times the tests expect and fails them.
    float seconds = 0;
    while (engine::distance(at(), target) > 1e-4f && seconds < limit) {
      world.step(kFrame);
      seconds += kFrame;
    }
    return seconds;
  }
  // Must be declared before rig: members are initialized in this order, and rig refers to a
  // component made in the world.
  engine::World world{5};
  cameramove& rig;
};

TEST_F(CameraGlide, TenUnitsTakeTwoSecondsToDestAndSixToMoredest) {
  rig.moremove1();
  // Ten units in 2 s is 5 units a second; the two frames of slack allow for whole steps.
  EXPECT_NEAR(seconds_to_arrive(rig.dest, 10), 2.0f, 2 * kFrame);
  // One more frame lets the move finish after the rig has reached its target, before the flag is
  // read.
  world.step(kFrame);
  EXPECT_FALSE(rig.destgo);

  // From -20 to -10 is ten units again, so the two times compare directly: 6 s makes about 1.67
  // units a second.
  rig.transform().set_position({-20, 0, 0});
  rig.moremove();
  EXPECT_TRUE(rig.destgo);
  EXPECT_NEAR(seconds_to_arrive(rig.moredest, 10), 6.0f, 2 * kFrame);
  world.step(kFrame);
  EXPECT_FALSE(rig.destgo);
}

TEST_F(CameraGlide, AMoveToDestGivesWayToAMoveToMoredest) {
  rig.moremove1();
  world.advance(1.0f, kFrame);
  engine::Vec3 halfway = at();
  // One second at 5 units a second, starting from 0.
  EXPECT_NEAR(halfway.x, 5, 0.2f);

  rig.moremove();
  world.step(kFrame);
  EXPECT_LT(at().x, halfway.x) << "it turned back toward moredest from where it stood";
  EXPECT_TRUE(rig.destgo);
}

TEST_F(CameraGlide, EveryRequestIsRefusedDuringTheMoveToMoredest) {
  rig.moremove();
  world.advance(1.0f, kFrame);
  float before = at().x;
  rig.moremove1();
  world.step(kFrame);
  EXPECT_LT(at().x, before) << "moremove1 was refused";
  before = at().x;
  rig.moremove();
  world.step(kFrame);
  EXPECT_LT(at().x, before) << "moremove was refused: it goes on without starting over";
  // One second of the six is gone, which leaves 5. The two single steps above have already used a
  // little of that, hence the wider slack of 4 frames.
  EXPECT_NEAR(seconds_to_arrive(rig.moredest, 10), 5.0f, 4 * kFrame);
}

TEST_F(CameraGlide, StopmoveRefusesBothRequests) {
  rig.stopmove = true;
  rig.moremove1();
  rig.moremove();
  world.advance(1.0f, kFrame);
  EXPECT_EQ(at().x, 0);
  EXPECT_FALSE(rig.destgo);
}

TEST_F(CameraGlide, ARequestAtTheTargetEndsAtOnceAndLeavesDestgoClear) {
  rig.transform().set_position(rig.moredest);
  // No frame is stepped here: a move with no way to go ends inside the call, so destgo is clear as
  // soon as it returns.
  rig.moremove();
  EXPECT_FALSE(rig.destgo);
  rig.moremove1();
  EXPECT_FALSE(rig.destgo) << "a second request is taken, since the first one ended";
}

TEST_F(CameraGlide, APausedGameMakesNoProgressAndKeepsRefusing) {
  world.set_time_scale(0);
  rig.moremove();
  // Frames still run at time scale 0 but cover no distance. The move stays under way, so the
  // request to dest below is turned down although the rig has not left the origin.
  world.advance(1.0f, kFrame);
  EXPECT_EQ(at().x, 0);
  EXPECT_TRUE(rig.destgo);
  rig.moremove1();
  world.set_time_scale(1);
  world.step(kFrame);
  // Had the request to dest been taken, x would have grown above 0.
  EXPECT_LT(at().x, 0) << "the refused request to dest changed nothing";
}

TEST(NameTag, FacesTheMainCameraEveryFrame) {
  engine::World world{5};
  engine::GameObject& camera = world.create("Main Camera");
  camera.tag = "MainCamera";
  camera.add_component<engine::Camera>();
  camera.transform().set_position({0, 20, 0});
  engine::GameObject& tag = world.create("Tag");
  tag.add_component<cameralook>();
  tag.transform().set_position({3, 0, 4});

  // The second place shows that the tag turns again when the camera moves, not just once at its
  // start.
  for (engine::Vec3 camera_at : {engine::Vec3{0, 20, 0}, engine::Vec3{14, 20, -3}}) {
    camera.transform().set_position(camera_at);
    world.step(kFrame);
    // The direction keeps its height, so the tag tilts up toward the camera as well as turning to
    // it.
    engine::Vec3 toward = (camera_at - tag.transform().position()).normalized();
    engine::Vec3 forward = tag.transform().forward();
    EXPECT_NEAR(forward.x, toward.x, 1e-4f);
    EXPECT_NEAR(forward.y, toward.y, 1e-4f);
    EXPECT_NEAR(forward.z, toward.z, 1e-4f);
  }
}

TEST(NameTag, WithoutACameraItStaysAsItIs) {
  engine::World world{5};
  engine::GameObject& tag = world.create("Tag");
  tag.add_component<cameralook>();
  world.step(kFrame);
  engine::Vec3 forward = tag.transform().forward();
  // Forward along z is the direction of an object that has not been turned.
  EXPECT_NEAR(forward.z, 1, 1e-6f);
}

}  // namespace
