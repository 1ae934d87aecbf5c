// The browser writes floats through printf, the desktop through to_chars: both must show the same text.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/number_text.h"

namespace {

// Runs both writers over the same floats and compares their texts: whole numbers, fractions,
// values small and large enough for an exponent, the largest finite float and both infinities.
TEST(NumberText, ThePrintfPathWritesWhatToCharsWrites) {
  const float cases[] = {0.0f,
                         75.0f,
                         80.0f,
                         100.0f,
                         1000.0f,
                         73.95f,
                         75.0f - 3 * 0.35f,
                         0.35f,
                         0.05f,
                         -0.05f,
                         1e-7f,
                         12345678.0f,
                         1e10f,
                         3.4028235e38f,
                         -250.5f,
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
  for (float value : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(engine::float_text_printf(value), engine::float_text(value));
  }
  // Equal texts alone would also pass if both wrote 8e+01, so this pins the shorter plain form.
  EXPECT_EQ(engine::float_text_printf(80.0f), "80");
}

}  // namespace
