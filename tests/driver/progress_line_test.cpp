// A long run's progress line: what it says, that it writes over itself and leaves nothing behind, and
// that it stays silent where it is not shown.
#include <gtest/gtest.h>

#include <sstream>

#include "driver/progress_line.h"

namespace {

TEST(ProgressLine, TellsTheTimeLeftInWordsAPersonReads) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Seconds are rounded before they are split, so 59.6 counts as 60 and reads as 1 min. Parts that
  // come to zero are left out, and from an hour on the seconds are dropped, not rounded: 7259 is 2
  // h 0 min 59 s and reads as 2 h.
  const Case cases[] = {{0.3, "less than a second left"}, {5, "about 5 s left"},     {59.6, "about 1 min left"},
                        {65, "about 1 min 5 s left"},     {120, "about 2 min left"}, {3720, "about 1 h 2 min left"},
                        {7200, "about 2 h left"},         {7259, "about 2 h left"}};
  for (const Case& c : cases) EXPECT_EQ(driver::time_left_text(c.seconds), c.text) << c.seconds;
}

TEST(ProgressLine, SaysWhatIsDoneOfAllAndWhere) {
  EXPECT_EQ(driver::progress_text("balance", 120, 340, "battles", "level 7", 65),
            "balance: 120 of 340 battles, level 7, about 1 min 5 s left");
  // A negative time stands for one not known, and the text then ends after the place.
  EXPECT_EQ(driver::progress_text("balance", 0, 340, "battles", "level 1", -1), "balance: 0 of 340 battles, level 1")
      << "no time while none is known";
  EXPECT_EQ(driver::progress_text("balance", 340, 340, "battles", "level 16", 0),
            "balance: 340 of 340 battles, level 16")
      << "none left at the end";
}

TEST(ProgressLine, WritesOverItselfAndClearsAtTheEnd) {
  std::ostringstream out;
  {
    // The inner block destroys the line before the stream is read, so whatever it writes on its
    // way out is in the text checked below.
    driver::ProgressLine line(out, true, "balance", 2, "battles");
    line.advance(1, "level 10");
    line.advance(2, "level 9");  // the last is written however soon it comes
  }
  const std::string text = out.str();
  const std::string first = "balance: 1 of 2 battles, level 10";
  ASSERT_EQ(text.rfind('\r' + first, 0), 0u) << text;
  // This text ends in "level 9", one character shorter than "level 10" before it, so the space
  // after the 9 is the padding that covers the left-over 0.
  const size_t second = text.find("\rbalance: 2 of 2 battles, level 9 ");
  ASSERT_NE(second, std::string::npos) << "a shorter line covers the longer one before: " << text;
  EXPECT_EQ(text.substr(text.size() - 2), std::string(" \r")) << "the line is taken off at the end";
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(ProgressLine, WritesNothingWhereItIsNotShown) {
  std::ostringstream out;
  {
    driver::ProgressLine line(out, false, "balance", 2, "battles");
    line.advance(1, "level 1");
    line.advance(2, "level 1");
  }
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(driver::is_terminal(out));
}

}  // namespace
