/*
 * Turns game events into single JSON lines and passes each to the writer given at construction,
 * stamped with the current UTC time. analytics_line takes the time as an argument, so its result
 * depends on its arguments alone.
 */
#include "backends/web/console_analytics.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

namespace web {

namespace {

std::string utc_now_iso8601() {
  std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

std::string analytics_line(const engine::AnalyticsEvent& event, const std::string& time) {
  // The ordered type keeps members in the order they are added; plain json would sort them by
  // name.
  nlohmann::ordered_json line = {{"name", event.name}, {"level", event.level}};
  if (event.name == "game_finished") {
    line["won"] = event.won;
    line["score"] = event.score;
  }
  line["time"] = time;
  // Broken UTF-8 becomes replacement characters; the default handler would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ConsoleAnalytics::game_started(const std::string& level) {
  writer_(analytics_line({.name = "game_started", .level = level}, utc_now_iso8601()));
}

void ConsoleAnalytics::game_finished(bool won, int score, const std::string& level) {
  writer_(analytics_line({.name = "game_finished", .level = level, .won = won, .score = score}, utc_now_iso8601()));
}

}  // namespace web
