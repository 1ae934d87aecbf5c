/*
 * Measures the engine's trigonometric functions against the standard library's. The error is
 * counted in representable floats, so one tolerance suits results near zero as well as near 1.
 * Dense sweeps cover the ordinary range, and a table covers axes, signed zeros and infinities.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/math.h"

namespace {

// Floats between a and b, counted along the number line.
int64_t floats_apart(float a, float b) {
  // Read as integers, positive floats rise with their value but negative ones fall, so those are
  // mirrored. -0.0f has the bits INT32_MIN and maps to 0 like +0.0f, and the next float below it
  // maps to -1. 64 bits keep the later difference from overflowing.
  auto order = [](float f) {
    int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits < 0 ? int64_t{INT32_MIN} - bits : int64_t{bits};
  };
  return std::llabs(order(a) - order(b));
}

float nearest(double exact) { return static_cast<float>(exact); }

}  // namespace

// Against double-precision results rounded to float: a wrong coefficient or quadrant shows at once.
TEST(SteadyMath, SineAndCosineAreWithinOneFloatOfTheExactValue) {
  for (int i = -40000; i <= 40000; ++i) {
    const float x = static_cast<float>(i) * 0.00073f;
    // The already rounded x is widened for the library, so both sides see exactly the same
    // argument.
    ASSERT_LE(floats_apart(engine::sine(x), nearest(std::sin(static_cast<double>(x)))), 1) << x;
    ASSERT_LE(floats_apart(engine::cosine(x), nearest(std::cos(static_cast<double>(x)))), 1) << x;
  }
  // Large arguments test the reduction to one turn: near 3e8 neighbouring floats lie 32 apart,
  // more than five turns.
  for (float x : {1000.5f, -31415.9f, 123456.7f, 3e8f}) {
    EXPECT_LE(floats_apart(engine::sine(x), nearest(std::sin(static_cast<double>(x)))), 1) << x;
  }
}

TEST(SteadyMath, ArcTangentCoversEveryQuadrant) {
  for (int i = 0; i < 3600; ++i) {
    const double turn = i * 0.1 * 3.14159265358979323846 / 180;
    for (double radius : {0.001, 1.0, 250.0}) {
      const float y = static_cast<float>(radius * std::sin(turn)), x = static_cast<float>(radius * std::cos(turn));
      ASSERT_LE(floats_apart(engine::arc_tangent2(y, x), nearest(std::atan2(double{y}, double{x}))), 1)
          << y << " " << x;
    }
  }
  for (int i = -1000; i <= 1000; ++i) {
    const float s = static_cast<float>(i) / 1000;
    ASSERT_LE(floats_apart(engine::arc_sine(s), nearest(std::asin(double{s}))), 1) << s;
  }
}

TEST(SteadyMath, EdgesAreTheLibrarysOwn) {
  const float pi = 3.14159265f;
  struct Case {
    float y, x, angle;
  } cases[] = {{0, 1, 0},         {0, -1, pi},    {-0.0f, -1, -pi}, {1, 0, pi / 2},
               {-1, 0, -pi / 2},  {1, 1, pi / 4}, {0, 0, 0},        {INFINITY, INFINITY, pi / 4},
               {5, -INFINITY, pi}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(engine::arc_tangent2(c.y, c.x), c.angle) << c.y << " " << c.x;
  EXPECT_EQ(engine::sine(0), 0.0f);
  EXPECT_EQ(engine::cosine(0), 1.0f);
  EXPECT_FLOAT_EQ(engine::arc_sine(1), pi / 2);
  // Outside [-1, 1] the argument counts as the nearer end, where std::asin would return NaN.
  EXPECT_FLOAT_EQ(engine::arc_sine(-3), -pi / 2);
  EXPECT_TRUE(std::isnan(engine::sine(std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(engine::arc_tangent2(std::nanf(""), 1)));
}
