#pragma once
// The browser's analytics sink: each event as one JSON line on the console, in the outbox's format.
//   {"name":"game_started","level":"3","time":"2026-12-29T22:55:01Z"}
#include <functional>
#include <string>

#include "engine/store/analytics.h"

namespace web {

class ConsoleAnalytics final : public engine::Analytics {
 public:
  using Writer = std::function<void(const std::string& line)>;
  explicit ConsoleAnalytics(Writer writer) : writer_(std::move(writer)) {}

  void game_started(const std::string& level) override;
  void game_finished(bool won, int score, const std::string& level) override;

 private:
  Writer writer_;
};

std::string analytics_line(const engine::AnalyticsEvent& event, const std::string& time);

}  // namespace web
