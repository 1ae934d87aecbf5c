#pragma once
// The publisher analytics SDK as the game sees it: two events, no network.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnalyticsEvent {
  std::string name;   // "game_started" or "game_finished"
  std::string level;  // decimal text
  bool won = false;   // game_finished only
  int score = 0;      // game_finished only
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void game_started(const std::string& level) = 0;
  virtual void game_finished(bool won, int score, const std::string& level) = 0;
};

Analytics& analytics();
std::unique_ptr<Analytics> install_analytics(std::unique_ptr<Analytics> sink);

}  // namespace engine
