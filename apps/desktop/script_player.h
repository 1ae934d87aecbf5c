#pragma once
// Scripted play of the real window, in the sim's script format plus key presses. Advances wait for
// frames to pass and pointer steps come one a frame, so the window shows them; call, set, expect and
// press run through the sim's own runner.
//   [{"advance": 0.5}, {"pointer": {"down": [360, 200]}}, {"drag": {"from": "/Offers/Item0", "to": "/Board/Tile3"}},
//    {"key": "Space"}, {"expect": {"prefs.level": 0}}]
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {
class Input;
class World;
}

namespace desktop {

struct ScriptFailure {
  int exit_code = 2;  // 1 an expectation failed, 2 bad data
  std::string message;
};

class ScriptPlayer {
 public:
  // Throws std::runtime_error naming the file and the action when the script is unreadable or wrong.
  static ScriptPlayer load(const std::string& file);
  ScriptPlayer() = default;

  // Runs the actions due before the next frame, which will be `frame_seconds` long.
  // Answers false with `*failure` set when an action cannot be carried out or an expectation fails.
  bool before_frame(engine::World& world, float frame_seconds, ScriptFailure* failure);
  bool finished() const { return next_ >= actions_.size() && pending_.empty() && waiting_ <= 0; }

 private:
  struct PointerStep {
    enum class Kind { Down, Move, Up } kind;
    engine::Vec2 at;
  };
  static void apply(engine::Input& input, const PointerStep& step);
  bool run(engine::World& world, const nlohmann::json& action, ScriptFailure* failure);
  bool queue_drag(engine::World& world, const nlohmann::json& drag, std::string* error);

  std::string file_;
  std::vector<nlohmann::json> actions_;
  size_t next_ = 0;
  double waiting_ = 0;
  std::deque<PointerStep> pending_;  // one per frame, so a drag is seen moving
};

}  // namespace desktop
