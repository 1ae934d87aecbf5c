/*
 * Plays a script against a World one frame at a time. before_frame first waits out an advance,
 * then sends the current gesture's steps one per call, and only then starts the next action.
 * Starting an action sets a wait, fills the gesture or runs the action at once through
 * run_instant. A failure stores its RunResult and leaves the Playing state, after which
 * before_frame changes nothing more.
 */
#include "driver/script_player.h"

#include <optional>
#include <string>
#include <utility>

#include "driver/member_path.h"
#include "engine/core/world.h"

namespace driver {

using engine::GameObject;
using engine::Gesture;
using engine::PointerStep;
using engine::World;

namespace {

std::string no_place(const GameObject& object) {
  return object.path() + " has no place on screen (no rectangle under a canvas and no main camera)";
}

std::optional<Gesture> press_of(World& world, const Action& a, std::string* error) {
  GameObject* object = find_object(world, a.body.get<std::string>(), error);
  if (!object) return std::nullopt;
  std::optional<Gesture> gesture = press_gesture(world, *object);
  if (!gesture) *error = no_place(*object);
  return gesture;
}

std::optional<Gesture> drag_of(World& world, const Action& a, std::string* error) {
  GameObject* from = find_object(world, a.body["from"].get<std::string>(), error);
  GameObject* to = from ? find_object(world, a.body["to"].get<std::string>(), error) : nullptr;
  if (!to) return std::nullopt;
  std::optional<Gesture> gesture = drag_gesture(world, *from, *to);
  // Blames `from` when it has no screen point of its own, otherwise `to`.
  if (!gesture) *error = no_place(screen_point_of(world, *from) ? *to : *from);
  return gesture;
}

// Reads just the first member of the body; a key other than "down" or "up" counts as a move.
Gesture pointer_of(const Action& a) {
  const std::string& what = a.body.begin().key();
  const nlohmann::json& at = a.body.begin().value();
  PointerStep::Kind kind = what == "down" ? PointerStep::Kind::Down
                           : what == "up" ? PointerStep::Kind::Up
                                          : PointerStep::Kind::Move;
  return {{kind, {at[0].get<float>(), at[1].get<float>()}}};
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)) {}

ScriptPlayer::State ScriptPlayer::before_frame(World& world, float frame_seconds) {
  // A zero frame would hold the script forever, since a wait of 0 still satisfies wait_ >= 0. The
  // negated test catches NaN as well.
  if (!(frame_seconds > 0)) frame_seconds = World::kDefaultFrame;
  while (state_ == State::Playing) {
    // A frame is waited for while at least half of it is still to go, so an advance takes whole frames
    // as World::advance does.
    if (wait_ >= frame_seconds / 2) {
      // An advance of 0.5 at frames of 0.15 leaves 0.35, 0.2, then 0.05, which is under 0.075:
      // three frames pass, and the next start() drops the remainder.
      wait_ -= frame_seconds;
      return state_;
    }
    if (next_step_ < gesture_.size()) {
      // Returning after each step gives the last one a frame of its own too, before the next
      // action starts.
      engine::apply(world, gesture_[next_step_++]);
      return state_;
    }
    if (next_action_ >= script_.actions.size()) {
      state_ = State::Finished;
      break;
    }
    start(world, script_.actions[next_action_++]);
  }
  return state_;
}

void ScriptPlayer::start(World& world, const Action& a) {
  wait_ = 0;
  gesture_.clear();
  next_step_ = 0;
  std::string error;
  std::optional<Gesture> gesture;
  switch (a.kind) {
    case Action::Kind::Advance: wait_ = a.body.get<double>(); return;
    case Action::Kind::Press: gesture = press_of(world, a, &error); break;
    case Action::Kind::Drag: gesture = drag_of(world, a, &error); break;
    case Action::Kind::Pointer: gesture = pointer_of(a); break;
    default: {
      RunResult result = run_instant(world, a);
      if (result.status != RunResult::Status::Done) fail(std::move(result));
      return;
    }
  }
  // `error` was filled by press_of or drag_of, the two that can come back without a gesture.
  if (!gesture) return fail(bad_action(a, error));
  gesture_ = std::move(*gesture);
}

void ScriptPlayer::fail(RunResult result) {
  result_ = std::move(result);
  state_ = State::Failed;
}

RunResult play_to_end(World& world, ScriptPlayer& player) {
  while (player.before_frame(world, World::kDefaultFrame) == ScriptPlayer::State::Playing) {
    // The step must last as long as the frame announced to before_frame, or waits would drift from
    // the world's time.
    world.step(World::kDefaultFrame);
  }
  return player.result();
}

// Plays a copy of the script and does not apply script.options.
RunResult run_actions(World& world, const Script& script) {
  ScriptPlayer player(script);
  return play_to_end(world, player);
}

RunResult run_action(World& world, const Action& action) { return run_actions(world, Script{{}, {action}}); }

}  // namespace driver
