/*
 * Holds the process-wide analytics sink and the two kinds of it: one collects events in a vector,
 * the other appends each event to a file as a JSON line. The game reaches whichever sink is
 * installed through analytics(), with a memory sink in place until another is installed. A file
 * sink comes from open_analytics_outbox, which makes the folder, looks for a cut-off last line,
 * opens the stream and ends that line before handing the sink over.
 */
#include "engine/store/analytics_sinks.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Built on first use, so a call made while other statics are still being initialized finds a sink
// too.
std::unique_ptr<Analytics>& current_sink() {
  static std::unique_ptr<Analytics> sink = std::make_unique<MemoryAnalytics>();
  return sink;
}

std::string utc_now_iso8601() {
  std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Whether the file ends in the middle of a line, as after a crash during a write.
bool ends_mid_line(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // Opened at the end, the stream's position is the file size. A missing or empty file has no line
  // to end and no last byte to seek to.
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  char last = '\n';
  in.get(last);
  return last != '\n';
}

}  // namespace

Analytics& analytics() { return *current_sink(); }

std::unique_ptr<Analytics> install_analytics(std::unique_ptr<Analytics> sink) {
  // analytics() must always answer, so installing nothing installs an empty memory sink.
  if (!sink) sink = std::make_unique<MemoryAnalytics>();
  // The caller now owns the previous sink. References obtained earlier from analytics() still
  // point to that one and last only as long as the caller keeps it.
  return std::exchange(current_sink(), std::move(sink));
}

void MemoryAnalytics::game_started(const std::string& level) {
  events_.push_back({.name = "game_started", .level = level});
}

void MemoryAnalytics::game_finished(bool won, int score, const std::string& level) {
  events_.push_back({.name = "game_finished", .level = level, .won = won, .score = score});
}

OutboxAnalytics::OutboxAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void OutboxAnalytics::game_started(const std::string& level) { append({.name = "game_started", .level = level}); }

void OutboxAnalytics::game_finished(bool won, int score, const std::string& level) {
  append({.name = "game_finished", .level = level, .won = won, .score = score});
}

void OutboxAnalytics::append(const AnalyticsEvent& event) {
  // The ordered type writes members as they were added, which gives the order name, level, won,
  // score, time.
  nlohmann::ordered_json line = {{"name", event.name}, {"level", event.level}};
  if (event.name == "game_finished") {
    line["won"] = event.won;
    line["score"] = event.score;
  }
  line["time"] = utc_now_iso8601();
  // Replacing invalid UTF-8 keeps one bad string from losing the event.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
  // Clearing the stream state lets the next event try again; otherwise one failed write would
  // block every later one.
  if (!out_) {
    last_error_ = "cannot append to " + file_.string() + ": " + std::strerror(errno);
    out_.clear();
  }
}

std::unique_ptr<OutboxAnalytics> open_analytics_outbox(const std::filesystem::path& file, std::string* message) {
  std::string ignored;
  if (!message) message = &ignored;
  message->clear();
  std::error_code error;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
      *message =
          "Cannot create the folder " + file.parent_path().string() + " for the analytics outbox: " + error.message();
      return nullptr;
    }
  }
  bool torn = ends_mid_line(file);
  // The constructor is private and only this function is a friend, so std::make_unique could not
  // call it.
  std::unique_ptr<OutboxAnalytics> sink(new OutboxAnalytics(file));
  sink->out_.open(file, std::ios::binary | std::ios::app);
  if (!sink->out_) {
    *message = "Cannot open the analytics outbox " + file.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (torn) sink->out_ << '\n' << std::flush;
  return sink;
}

}  // namespace engine
