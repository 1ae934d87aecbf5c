/*
 * Checks the text form of stored values in both directions. A value becomes a JSON object with one
 * member whose key names the type, so an int and a float stay apart when read back. Text that
 * breaks this shape yields no value and a reason.
 */
#include "backends/web/stored_text.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using web::parse_stored_text;
using web::stored_text;
using web::StoredValue;

TEST(StoredText, EveryKindReadsBackAsWritten) {
  // Limits and infinities are here because JSON has no infinity and a float must not lose digits;
  // the last string looks like the format itself and needs escaping.
  const StoredValue values[] = {0,
                                -1,
                                std::numeric_limits<int>::max(),
                                std::numeric_limits<int>::min(),
                                80.5f,
                                -0.25f,
                                std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(),
                                std::string(""),
                                std::string("LoneRanger"),
                                std::string("Zoë \"quoted\" \\ {\"int\":1}")};
  for (const StoredValue& value : values) {
    std::string problem;
    std::optional<StoredValue> back = parse_stored_text(stored_text(value), &problem);
    ASSERT_TRUE(back) << stored_text(value) << ": " << problem;
    // Variants are equal only if they hold the same type, so an int 0 read back as a float would
    // fail.
    EXPECT_EQ(*back, value) << stored_text(value);
  }
}

TEST(StoredText, NanSurvivesAlthoughJsonHasNone) {
  // NaN never equals itself, so it cannot join the table above. The null argument shows that a
  // caller may decline the reason.
  std::optional<StoredValue> back = parse_stored_text(stored_text(std::numeric_limits<float>::quiet_NaN()), nullptr);
  ASSERT_TRUE(back && std::holds_alternative<float>(*back));
  EXPECT_TRUE(std::isnan(std::get<float>(*back)));
}

TEST(StoredText, WrittenTextIsTheDocumentedShape) {
  EXPECT_EQ(stored_text(12), R"({"int":12})");
  EXPECT_EQ(stored_text(80.5f), R"({"float":80.5})");
  EXPECT_EQ(stored_text(std::string("Ann")), R"({"string":"Ann"})");
}

TEST(StoredText, DamagedOrOutOfRangeTextIsRefusedWithAReason) {
  struct Case {
    const char* text;
    const char* reason_part;
  };
  // An object with no member or with two is refused like a bare number. 2147483648 is one past the
  // largest int and gets the range reason, whereas 2^64 gets the same reason as 1.5. 1e39 fits a
  // double but exceeds the largest float, about 3.4e38.
  const Case cases[] = {
      {"", "not JSON"},
      {"12", "not an object"},
      {"{\"int\":12", "not JSON"},
      {"{}", "not an object"},
      {R"({"int":1,"float":2})", "not an object"},
      {R"({"int":2147483648})", "out of range"},
      {R"({"int":-2147483649})", "out of range"},
      {R"({"int":18446744073709551616})", "an int holds"},
      {R"({"int":1.5})", "an int holds"},
      {R"({"int":"7"})", "an int holds"},
      {R"({"float":1e39})", "out of range"},
      {R"({"float":"many"})", "a float holds"},
      {R"({"float":true})", "a float holds"},
      {R"({"string":5})", "holds \"string\""},
      {R"({"blob":"x"})", "holds \"blob\""},
      {"\xff\xfe", "not JSON"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a reason left from an earlier one cannot satisfy the check.
    std::string problem;
    EXPECT_FALSE(parse_stored_text(c.text, &problem)) << c.text;
    EXPECT_NE(problem.find(c.reason_part), std::string::npos) << c.text << " -> " << problem;
  }
}

}  // namespace
