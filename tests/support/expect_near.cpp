/*
 * Compares two points axis by axis and reports a mismatch through gtest at the location the caller
 * passed in, so the failure names the test's line.
 */
#include "support/expect_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test_support {

void expect_near(engine::Vec3 actual, engine::Vec3 wanted, float tolerance, std::source_location where) {
  // Written as "within", not "beyond", so a NaN coordinate compares false and fails the test.
  bool close = std::fabs(actual.x - wanted.x) <= tolerance && std::fabs(actual.y - wanted.y) <= tolerance &&
               std::fabs(actual.z - wanted.z) <= tolerance;
  if (close) return;
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance << " of ("
      << wanted.x << ", " << wanted.y << ", " << wanted.z << ")";
}

}  // namespace test_support
