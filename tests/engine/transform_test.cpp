#include <gtest/gtest.h>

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
  parent.transform().local_position = {1, 0, 0};
  parent.transform().local_rotation = Quat::euler({0, 90, 0});
  parent.transform().local_scale = {2, 2, 2};
  GameObject& child = world.create("c", &parent);
  child.transform().local_position = {0, 0, 1};
  // +z rotated 90 degrees about y is +x.
  expect_near(child.transform().position(), {3, 0, 0});
  expect_near(parent.transform().world_to_local({3, 0, 0}), {0, 0, 1});
  child.transform().set_position({1, 4, 0});
  expect_near(child.transform().position(), {1, 4, 0});
  expect_near(child.transform().forward(), {1, 0, 0});
}

TEST(Transforms, LookAtKeepsUpTowardWorldUp) {
  World world;
  GameObject& o = world.create("o");
  o.transform().look_at({0, 0, -5});
  expect_near(o.transform().forward(), {0, 0, -1});
  expect_near(o.transform().up(), {0, 1, 0});
  o.transform().look_at({0, -10, 0}, {0, 0, 1});
  expect_near(o.transform().forward(), {0, -1, 0});
  expect_near(o.transform().up(), {0, 0, 1});
}

TEST(Transforms, EulerRoundTrip) {
  for (Vec3 e : {Vec3{0, 0, 0}, Vec3{30, 45, 60}, Vec3{0, 270, 0}, Vec3{90, 0, 0}}) {
    Quat q = Quat::euler(e);
    Quat back = Quat::euler(q.to_euler());
    Vec3 v{0.3f, 0.5f, 0.7f};
    expect_near(q.rotate(v), back.rotate(v));
  }
}

TEST(Colors, HtmlColourStrings) {
  Color c;
  EXPECT_TRUE(parse_html_color("#708CFF", c));
  EXPECT_NEAR(c.r, 0x70 / 255.0f, 1e-6);
  EXPECT_NEAR(c.b, 1.0f, 1e-6);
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
