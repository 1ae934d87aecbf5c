#pragma once
// Fails the running test, at the caller's line, where two points differ by more than `tolerance` on
// any axis.
#include <source_location>

#include "engine/core/math.h"

namespace test_support {

void expect_near(engine::Vec3 actual, engine::Vec3 wanted, float tolerance = 1e-3f,
                 std::source_location where = std::source_location::current());

}  // namespace test_support
