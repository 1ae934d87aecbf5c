#pragma once
// Plays a script frame by frame, so that every frontend runs scripts alike. The frontend calls
// before_frame() before each frame it runs: actions that take no time run at once, an advance lets frames
// pass, and a gesture's pointer events go in one a frame, a window showing each.
#include <cstddef>

#include "driver/script.h"
#include "driver/script_runner.h"
#include "engine/input/pointer_gestures.h"

namespace engine {
class World;
}

namespace driver {

class ScriptPlayer {
 public:
  enum class State { Playing, Finished, Failed };

  explicit ScriptPlayer(Script script);

  // Does what is due before the next frame, which will last `frame_seconds`. Playing: run that frame and
  // call again. Finished: nothing is left to do. Failed: result() says why.
  State before_frame(engine::World& world, float frame_seconds);
  State state() const { return state_; }
  const RunResult& result() const { return result_; }

 private:
  void start(engine::World& world, const Action& action);
  void fail(RunResult result);

  Script script_;
  size_t next_action_ = 0;
  double wait_ = 0;
  engine::Gesture gesture_;
  size_t next_step_ = 0;
  State state_ = State::Playing;
  RunResult result_;
};

// Plays to the end at the world's default frame, stepping the world between; the sim's way.
RunResult play_to_end(engine::World& world, ScriptPlayer& player);
RunResult run_actions(engine::World& world, const Script& script);
RunResult run_action(engine::World& world, const Action& action);

}  // namespace driver
