// What the engine and the driver read from outside, before it means anything: files, JSON text, and the
// way messages quote what they were given.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "engine/core/json_reading.h"
#include "engine/core/quoting.h"
#include "engine/data/outside_file.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

TEST(JsonReading, CountsALevelPerArrayOrObjectAndPointsAtTheFirstTooDeep) {
  struct Case {
    // A std::string, built with an explicit length in the last rows, as a C string would end at
    // the embedded NUL.
    std::string text;
    size_t limit;
    const char* message;  // empty: read
  };
  // The depth in a message is that of the deepest point, while the path names the first container
  // past the limit. In [[], [[]], [[[]]]] with limit 2, /1/0 is the first at level 3, but the
  // count goes on to level 4 inside the third element.
  const Case cases[] = {
      {"1", 0, ""},
      {"[1]", 0, "nested 1 levels deep at the top; the limit is 0"},
      {R"({"a": [1, {"b": 2}]})", 3, ""},
      {R"({"a": [1, {"b": 2}]})", 2, "nested 3 levels deep at /a/1; the limit is 2"},
      {R"([0, 1, {"x": [], "y": [[[]]]}])", 3, "nested 5 levels deep at /2/y/0; the limit is 3"},
      {R"([[], [[]], [[[]]]])", 2, "nested 4 levels deep at /1/0; the limit is 2"},
      {"[1, 2", 8, "not valid JSON: parse error at line 1, column 6"},
      {"[1] x", 8, "not valid JSON"},
      {"1e400", 8, "not valid JSON"},
      {"", 8, "not valid JSON"},
      {std::string("[1]\0[2]", 7), 8, "not valid JSON: a NUL byte at byte 4"},
      {std::string("\"a\0b\"", 5), 8, "not valid JSON: a NUL byte at byte 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::JsonProblem problem;
    auto value = engine::read_json(c.text, c.limit, &problem);
    if (*c.message == '\0') {
      ASSERT_TRUE(value) << problem.message;
      EXPECT_EQ(*value, json::parse(c.text));
    } else {
      EXPECT_FALSE(value);
      // rfind from position 0 can match only at the start, so a row gives the beginning of its
      // message and the parser's own wording may follow.
      EXPECT_EQ(problem.message.rfind(c.message, 0), 0u) << problem.message;
    }
  }
}

TEST(JsonReading, ADeepDocumentIsCountedToTheBottomWithoutBeingBuilt) {
  const size_t depth = 1000000;
  std::string text = std::string(depth, '[') + std::string(depth, ']');
  engine::JsonProblem problem;
  EXPECT_FALSE(engine::read_json(text, 64, &problem));
  EXPECT_EQ(problem.depth, depth);
  // The message must stay short though the nesting is a million deep: a path to the bottom would
  // alone take about two million characters.
  EXPECT_LT(problem.message.size(), 300u);
  EXPECT_EQ(problem.where.substr(0, 8), "/0/0/0/0");
}

TEST(Quoting, LongTextIsCutBetweenCharactersAndSaysHowLongItWas) {
  EXPECT_EQ(engine::quote_text("short"), "short");
  EXPECT_EQ(engine::quote_text(std::string(200, 'a')), std::string(200, 'a'));
  EXPECT_EQ(engine::quote_text(std::string(50 << 20, 'a')), std::string(200, 'a') + "... (52428800 bytes)");
  // "é" is two bytes; a cut through it would leave half a character.
  std::string accents;
  for (int i = 0; i < 150; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(engine::quote_text(accents), accents.substr(0, 200) + "... (300 bytes)");
  // A cut at 200 bytes would split the last character, so the text ends at 199. The length given
  // is that of the whole input.
  EXPECT_EQ(engine::quote_text(std::string(199, 'a') + "\xC3\xA9"), std::string(199, 'a') + "... (201 bytes)");
  // Control bytes come out as a backslash, x and two hex digits; printable ones such as [2J pass
  // through.
  EXPECT_EQ(engine::quote_text("a\nb\x1b[2J\x7f"), "a\\x0ab\\x1b[2J\\x7f");
}

TEST(Quoting, AValueIsWrittenOnlyAsFarAsItIsShown) {
  EXPECT_EQ(engine::quote_json(json{{"a", {1, 2.5, "x"}}}), R"({"a":[1,2.5,"x"]})");
  std::string huge(50 << 20, 'b');
  std::string quoted = engine::quote_json(json::array({huge, huge}));
  // The opening bracket and quote count towards the 200 bytes, which leaves 198 for the first
  // string; the second is never reached.
  EXPECT_EQ(quoted, "[\"" + std::string(198, 'b') + "... (cut short)");
  // Parsed by nlohmann's own reader, which does not recurse; printing it whole would.
  json deep = json::parse(std::string(500000, '[') + std::string(500000, ']'));
  EXPECT_EQ(engine::quote_json(deep), std::string(200, '[') + "... (cut short)");
}

class OutsideFile : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    test_support::write_file(dir / name, text);
    return (dir / name).string();
  }
  test_support::TempDir dir;
};

TEST_F(OutsideFile, OnlyARegularFileWithinTheBoundIsRead) {
  std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* message;  // empty: read
  };
  // The bound is inclusive: 1024 bytes are read, 1025 refused. The FIFO has no writer and
  // /dev/zero has no end, so a reader that did not check the kind of file first could block or
  // read up to the bound.
  const Case cases[] = {
      {write("small.json", "[1]"), ""},
      {write("at_the_bound.json", std::string(1024, ' ')), ""},
      {write("past_the_bound.json", std::string(1025, ' ')), "it is larger than 1 KB"},
      {dir.path().string(), "it is a directory, not a regular file"},
      {fifo, "it is a FIFO, not a regular file"},
      {"/dev/zero", "it is a character device, not a regular file"},
      {(dir / "missing.json").string(), "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    auto text = engine::read_outside_file(c.path, 1024, &error);
    EXPECT_EQ(text.has_value(), *c.message == '\0') << error;
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
