#pragma once
// What a preference store has to tell the player, each thing once: that progress is not being saved and
// why, that it is saved again, and stored values the game could not use.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class StoreNotices {
 public:
  using Listener = std::function<void(const std::string& message)>;

  // `listener` hears every notice given so far, then each new one as it is given. Null stops listening.
  void listen(Listener listener);

  // Gives `message` unless a notice on `topic` was given before.
  void note(const std::string& topic, const std::string& message);
  bool noted(const std::string& topic) const { return topics_.contains(topic); }

  // Progress stopped reaching the disk. `line` is the short form a screen shows while it lasts; `message`
  // is given once, however many saves fail, until saving_resumed().
  void saving_failed(const std::string& line, const std::string& message);
  void saving_resumed(const std::string& message);
  bool saving() const { return status_.empty(); }
  // While progress is not being saved, why, in a line; empty while it is.
  const std::string& status() const { return status_; }

  const std::vector<std::string>& given() const { return given_; }

 private:
  void give(const std::string& message);

  Listener listener_;
  std::vector<std::string> given_;
  std::set<std::string, std::less<>> topics_;
  std::string status_;
};

}  // namespace engine
