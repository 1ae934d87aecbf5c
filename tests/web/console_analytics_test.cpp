/*
 * Checks the analytics lines from both ends: events sent through the sink are parsed back as JSON,
 * and one line built from a fixed event and time is compared as text.
 */
#include "backends/web/console_analytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(ConsoleAnalytics, EachEventIsOneJsonLineInTheOutboxFormat) {
  std::vector<std::string> lines;
  web::ConsoleAnalytics sink([&](const std::string& line) { lines.push_back(line); });
  sink.game_started("3");
  sink.game_finished(true, 0, "3");
  ASSERT_EQ(lines.size(), 2u);
  auto started = nlohmann::json::parse(lines[0]);
  auto finished = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(started["name"], "game_started");
  EXPECT_EQ(started["level"], "3");
  EXPECT_FALSE(started.contains("won"));
  EXPECT_EQ(finished["name"], "game_finished");
  EXPECT_EQ(finished["won"], true);
  // A score of 0 is still written out, not dropped as empty.
  EXPECT_EQ(finished["score"], 0);
  // The time comes from the running clock, so its length is compared and not its value.
  EXPECT_EQ(finished["time"].get<std::string>().size(), std::string("2026-12-29T22:55:01Z").size());
  EXPECT_EQ(lines[0].find('\n'), std::string::npos);
}

// Comparing raw text also pins the key order and the absence of spaces, which parsing would hide.
TEST(ConsoleAnalytics, ALineMatchesTheOutboxByteForByte) {
  engine::AnalyticsEvent event{.name = "game_finished", .level = "12", .won = false, .score = 0};
  EXPECT_EQ(web::analytics_line(event, "2026-12-29T22:58:40Z"),
            R"({"name":"game_finished","level":"12","won":false,"score":0,"time":"2026-12-29T22:58:40Z"})");
}

}  // namespace
