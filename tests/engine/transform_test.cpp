/*
 * Checks conversions between local and world space, the stamp that marks each write of a pose,
 * look-at and Euler rotations, and the parsing of HTML colours. Computed vectors are compared with
 * a tolerance because they pass through float rotation, while copied values and stamps must match
 * exactly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"

using namespace engine;

namespace {

void expect_near(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transforms, WorldAndLocalThroughARotatedScaledParent) {
  World world;
  GameObject& parent = world.create("p");
  parent.transform().set_local_position({1, 0, 0});
  parent.transform().set_local_rotation(Quat::euler({0, 90, 0}));
  parent.transform().set_local_scale({2, 2, 2});
  GameObject& child = world.create("c", &parent);
  // The parent scales this to (0, 0, 2), turns it to (2, 0, 0) and adds its own (1, 0, 0), which
  // gives (3, 0, 0).
  child.transform().set_local_position({0, 0, 1});
  // +z rotated 90 degrees about y is +x.
  expect_near(child.transform().position(), {3, 0, 0});
  // The way back runs in reverse: subtract the position, undo the rotation, then divide by the
  // scale.
  expect_near(parent.transform().world_to_local({3, 0, 0}), {0, 0, 1});
  // A world position has to go through the parent's inverse: (1, 4, 0) corresponds to a local (0,
  // 2, 0).
  child.transform().set_position({1, 4, 0});
  expect_near(child.transform().position(), {1, 4, 0});
  // A direction takes the parent's rotation but not its scale of 2, so it keeps unit length.
  expect_near(child.transform().forward(), {1, 0, 0});
}

// Readers keep a pose stamp instead of the pose: every way of writing a pose must move it, to a value
// no other transform holds, and a copy of a pose may keep it.
TEST(Transforms, EveryPoseWriteMovesThePoseStamp) {
  struct Write {
    const char* what;
    std::function<void(Transform&)> apply;
  };
  // A new way of writing a pose needs a row here to be covered. The last row writes back the value
  // already held, so the stamp has to move on the write itself, not on a change of value.
  const Write writes[] = {
      {"local position",
       [](Transform& t) {
         t.set_local_position({1, 2, 3});
       }},
      {"local rotation",
       [](Transform& t) {
         t.set_local_rotation(Quat::euler({0, 45, 0}));
       }},
      {"local scale",
       [](Transform& t) {
         t.set_local_scale({2, 2, 2});
       }},
      {"local angles",
       [](Transform& t) {
         t.set_local_euler_angles({10, 0, 0});
       }},
      {"world position",
       [](Transform& t) {
         t.set_position({4, 0, 0});
       }},
      {"world rotation",
       [](Transform& t) {
         t.set_rotation(Quat::euler({0, 0, 30}));
       }},
      {"a look",
       [](Transform& t) {
         t.look_at({0, 0, -5});
       }},
      {"the same position again", [](Transform& t) { t.set_local_position(t.local_position()); }},
  };
  World world;
  GameObject& other = world.create("other");
  for (const Write& write : writes) {
    SCOPED_TRACE(write.what);
    GameObject& o = world.create("o");
    EXPECT_EQ(o.transform().pose_stamp(), 0u);  // the default pose
    write.apply(o.transform());
    uint64_t first = o.transform().pose_stamp();
    EXPECT_NE(first, 0u);
    write.apply(o.transform());
    EXPECT_NE(o.transform().pose_stamp(), first);
    // Stamps must differ between objects even after equal writes. A counter kept per transform
    // would fail at the second row, where both objects have been written twice.
    write.apply(other.transform());
    EXPECT_NE(other.transform().pose_stamp(), o.transform().pose_stamp());
  }
}

TEST(Transforms, ACopiedObjectKeepsThePoseAndItsStamp) {
  World world;
  GameObject& o = world.create("o");
  o.transform().set_local_position({1, 2, 3});
  o.transform().set_local_scale({2, 1, 1});
  GameObject* copy = &world.copy_as_template(o);
  EXPECT_EQ(copy->transform().local_position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(copy->transform().local_scale(), (Vec3{2, 1, 1}));
  EXPECT_EQ(copy->transform().pose_stamp(), o.transform().pose_stamp());
  // A write to either side has to part the stamps again, or a reader would take two different
  // poses for the same one.
  copy->transform().set_local_position({0, 0, 0});
  EXPECT_NE(copy->transform().pose_stamp(), o.transform().pose_stamp());
}

TEST(Transforms, LookAtKeepsUpTowardWorldUp) {
  World world;
  GameObject& o = world.create("o");
  o.transform().look_at({0, 0, -5});
  expect_near(o.transform().forward(), {0, 0, -1});
  expect_near(o.transform().up(), {0, 1, 0});
  // Straight down runs along world up, which then cannot settle the roll, so +z is passed as the
  // up direction.
  o.transform().look_at({0, -10, 0}, {0, 0, 1});
  expect_near(o.transform().forward(), {0, -1, 0});
  expect_near(o.transform().up(), {0, 0, 1});
}

TEST(Transforms, EulerRoundTrip) {
  for (Vec3 e : {Vec3{0, 0, 0}, Vec3{30, 45, 60}, Vec3{0, 270, 0}, Vec3{90, 0, 0}}) {
    Quat q = Quat::euler(e);
    Quat back = Quat::euler(q.to_euler());
    Vec3 v{0.3f, 0.5f, 0.7f};
    // Different angles can describe one rotation, as can q and -q, so the effect on a vector is
    // compared instead of the numbers.
    expect_near(q.rotate(v), back.rotate(v));
  }
}

TEST(Colors, HtmlColourStrings) {
  Color c;
  EXPECT_TRUE(parse_html_color("#708CFF", c));
  // Each pair of digits is a channel out of 255: hex 70 is 112, about 0.439, and FF is 1.
  EXPECT_NEAR(c.r, 0x70 / 255.0f, 1e-6);
  EXPECT_NEAR(c.b, 1.0f, 1e-6);
  // A refused string must leave the output as it was; the comparison at the end checks this for
  // all the failures at once.
  Color kept = c;
  EXPECT_FALSE(parse_html_color("#70ZZFF", c));
  EXPECT_FALSE(parse_html_color("nonsense", c));
  EXPECT_FALSE(parse_html_color("", c));
  // Only 3, 4, 6 or 8 digits make a colour; a longer run must not be read past its eighth digit.
  for (const char* wrong : {"#", "#12", "#12345", "#1234567", "#123456789", "#FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"})
    EXPECT_FALSE(parse_html_color(wrong, c)) << wrong;
  EXPECT_EQ(c, kept);
}

}  // namespace
