#pragma once
// The two analytics sinks: memory for tests, a JSON-lines outbox file for the frontends. No network.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/analytics.h"

namespace engine {

class MemoryAnalytics final : public Analytics {
 public:
  void game_started(const std::string& level) override;
  void game_finished(bool won, int score, const std::string& level) override;

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  void clear() { events_.clear(); }

 private:
  std::vector<AnalyticsEvent> events_;
};

// Appends one JSON object per event to a file, each line flushed as it is written:
//   {"name":"game_started","level":"3","time":"2026-12-29T22:55:01Z"}
//   {"name":"game_finished","level":"3","won":true,"score":0,"time":"2026-12-29T22:58:40Z"}
// A line cut short by a crash is ended before the next one, so every other line stays readable.
class OutboxAnalytics final : public Analytics {
 public:
  void game_started(const std::string& level) override;
  void game_finished(bool won, int score, const std::string& level) override;

  const std::filesystem::path& file() const { return file_; }
  // The last failure to write a line, or empty. Analytics never stops the game.
  const std::string& last_error() const { return last_error_; }

 private:
  friend std::unique_ptr<OutboxAnalytics> open_analytics_outbox(const std::filesystem::path&, std::string*);
  explicit OutboxAnalytics(std::filesystem::path file);
  void append(const AnalyticsEvent& event);

  std::filesystem::path file_;
  std::ofstream out_;
  std::string last_error_;
};

// The outbox's usual name inside a data directory.
inline std::filesystem::path analytics_outbox_path(const std::filesystem::path& data_dir) {
  return data_dir / "analytics-outbox.jsonl";
}

// Opens `file` for appending, creating it and its folder. Answers null with `*message` saying why when it
// cannot; `message` may be null.
std::unique_ptr<OutboxAnalytics> open_analytics_outbox(const std::filesystem::path& file, std::string* message);

}  // namespace engine
