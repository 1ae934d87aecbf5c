/*
 * Checks the analytics sinks: the one that keeps events in memory, the replacement of the current
 * sink, and the outbox that appends events to a file as JSON lines. The outbox tests write through
 * the sink interface and read the file back independently, so they pin the format on disk as well
 * as the calls. Each of them works in its own temporary folder, while the current sink is shared
 * by the process and has to be put back after use.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/store/analytics.h"
#include "engine/store/analytics_sinks.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using test_support::read_lines;
using test_support::TempDir;

// "2026-12-29T22:55:01Z"; by hand, since std::regex trips GCC 12's warnings under the sanitizers.
bool looks_like_utc_time(const std::string& text) {
  // A d stands for one digit and other characters must match exactly. Only the shape is checked,
  // so a month of 99 would pass.
  const std::string pattern = "dddd-dd-ddTdd:dd:ddZ";
  // Equal lengths keep the index within both strings in the loop below.
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool ok = pattern[i] == 'd' ? (text[i] >= '0' && text[i] <= '9') : text[i] == pattern[i];
    if (!ok) return false;
  }
  return true;
}

TEST(MemoryAnalytics, KeepsEventsInOrder) {
  engine::MemoryAnalytics sink;
  sink.game_started("3");
  sink.game_finished(true, 0, "3");
  sink.game_finished(false, 0, "4");
  ASSERT_EQ(sink.events().size(), 3u);
  EXPECT_EQ(sink.events()[0].name, "game_started");
  EXPECT_EQ(sink.events()[0].level, "3");
  EXPECT_EQ(sink.events()[1].name, "game_finished");
  EXPECT_TRUE(sink.events()[1].won);
  EXPECT_EQ(sink.events()[1].score, 0);
  EXPECT_FALSE(sink.events()[2].won);
  EXPECT_EQ(sink.events()[2].level, "4");
  sink.clear();
  EXPECT_TRUE(sink.events().empty());
}

TEST(CurrentAnalytics, StartsAsAMemorySinkAndSwaps) {
  // install_analytics hands back the sink it replaces. The first one is kept so that the last line
  // can restore it for other tests in this process.
  auto original = engine::install_analytics(std::make_unique<engine::MemoryAnalytics>());
  EXPECT_NE(dynamic_cast<engine::MemoryAnalytics*>(original.get()), nullptr);
  engine::analytics().game_started("1");
  // Installing null puts a memory sink in place instead of leaving none, and returns the sink that
  // holds the one event.
  auto mine = engine::install_analytics(nullptr);
  EXPECT_EQ(static_cast<engine::MemoryAnalytics&>(*mine).events().size(), 1u);
  EXPECT_NE(dynamic_cast<engine::MemoryAnalytics*>(&engine::analytics()), nullptr);
  engine::install_analytics(std::move(original));
}

TEST(OutboxAnalytics, WritesOneValidJsonObjectPerLineAtOnce) {
  TempDir dir;
  // The test does not create the data folder itself, yet opening the outbox inside it has to
  // succeed.
  const auto file = engine::analytics_outbox_path(dir / "data");
  EXPECT_EQ(file.filename(), "analytics-outbox.jsonl");
  std::string message;
  auto sink = engine::open_analytics_outbox(file, &message);
  ASSERT_NE(sink, nullptr) << message;
  sink->game_started("7");
  sink->game_finished(true, 0, "7");
  // The quote and the newline must be escaped in the file. A raw newline would split this event
  // and make the count below 4 instead of 3.
  sink->game_finished(false, 0, "quote \" and\nnewline");

  // Read while the sink is still open: every line is on disk as soon as the call returns.
  auto lines = read_lines(file);
  ASSERT_EQ(lines.size(), 3u);
  std::vector<json> events;
  for (const auto& line : lines) {
    // Checked before parsing because json::parse throws on invalid text, while this stops the test
    // and prints the line.
    ASSERT_TRUE(json::accept(line)) << line;
    events.push_back(json::parse(line));
    EXPECT_TRUE(looks_like_utc_time(events.back().at("time").get<std::string>())) << line;
  }
  EXPECT_EQ(events[0].at("name"), "game_started");
  EXPECT_EQ(events[0].at("level"), "7");
  // A start event has no result, so the field is absent, not false.
  EXPECT_FALSE(events[0].contains("won"));
  EXPECT_EQ(events[1].at("name"), "game_finished");
  EXPECT_EQ(events[1].at("won"), true);
  EXPECT_EQ(events[1].at("score"), 0);
  EXPECT_EQ(events[2].at("won"), false);
  EXPECT_EQ(events[2].at("level"), "quote \" and\nnewline");
  EXPECT_EQ(sink->last_error(), "");
}

TEST(OutboxAnalytics, AppendsAcrossRestartsAndEndsATornLine) {
  TempDir dir;
  const auto file = dir / "analytics-outbox.jsonl";
  {
    auto sink = engine::open_analytics_outbox(file, nullptr);
    ASSERT_NE(sink, nullptr);
    sink->game_started("1");
  }
  {
    // As if a crash had cut a line short.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // The fragment has neither a closing brace nor a newline. Unless the outbox ends that line
    // first, the next event would be glued to it and be unreadable too.
    out << R"({"name":"game_fin)";
  }
  auto sink = engine::open_analytics_outbox(file, nullptr);
  ASSERT_NE(sink, nullptr);
  sink->game_finished(false, 0, "1");

  auto lines = read_lines(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(json::parse(lines[0]).at("name"), "game_started");
  // The torn line stays in the file as it was, so a reader of the outbox has to skip lines that do
  // not parse.
  EXPECT_FALSE(json::accept(lines[1]));
  EXPECT_EQ(json::parse(lines[2]).at("name"), "game_finished");
}

TEST(OutboxAnalytics, UnwritableFolderAnswersNullWithAMessage) {
  TempDir dir;
  // A regular file stands where the path needs a folder, so the open fails whatever rights the
  // user running the test has.
  test_support::write_file(dir / "blocker", "x");
  std::string message;
  auto sink = engine::open_analytics_outbox(dir / "blocker" / "analytics-outbox.jsonl", &message);
  EXPECT_EQ(sink, nullptr);
  EXPECT_NE(message.find("blocker"), std::string::npos);
}

}  // namespace
