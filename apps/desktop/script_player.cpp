/*
 * Plays a JSON list of actions against a live world, a little before each frame. load checks the
 * shape of every action up front, so a malformed script throws before any of it runs. before_frame
 * then serves, in this order, a wait in progress, a queued pointer step and the next action. The
 * first two end the call; an action that leaves neither behind lets the loop go straight on to the
 * next. Actions other than advance, key, pointer and drag go to the driver's script runner, one at
 * a time.
 */
#include "script_player.h"

#include <fstream>
#include <stdexcept>

#include "engine/input/camera.h"
#include "engine/input/input.h"
#include "engine/data/object_path.h"
#include "engine/ui/button.h"
#include "engine/core/world.h"
#include "driver/member_path.h"
#include "driver/script.h"
#include "driver/script_runner.h"

namespace desktop {

using nlohmann::json;

namespace {

// A drag takes ten frames with this value: one for the down, eight for the moves and one for the
// up.
constexpr int kDragSteps = 8;

bool is_point(const json& value) {
  return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

// Needs a value that has passed is_point; shape_problem sees to that for pointer actions before
// run converts them.
engine::Vec2 to_point(const json& value) { return {value[0].get<float>(), value[1].get<float>()}; }

// A problem with the script's shape, found before anything runs.
std::string shape_problem(const json& action) {
  // Exactly one member, because the code below and run both take begin() as the action's name and
  // value.
  if (!action.is_object() || action.size() != 1) return "an action is an object with one member";
  const std::string& name = action.begin().key();
  const json& value = action.begin().value();
  // Zero passes: it leaves nothing to wait for, so the following action runs before the same
  // frame.
  if (name == "advance") return value.is_number() && value.get<double>() >= 0 ? "" : "advance needs seconds";
  if (name == "key") return value.is_string() ? "" : "key needs a key name such as \"Space\"";
  if (name == "pointer") {
    if (!value.is_object() || value.size() != 1) return "pointer needs one of down, move or up";
    const std::string& kind = value.begin().key();
    const json& at = value.begin().value();
    if (kind != "down" && kind != "move" && kind != "up") return "pointer needs one of down, move or up";
    return is_point(at) ? "" : "pointer positions are [x, y] in screen pixels";
  }
  if (name == "drag") {
    // contains comes before each lookup because operator[] on a const json object must not be
    // given a missing key.
    bool ok = value.is_object() && value.contains("from") && value.contains("to") && value["from"].is_string() &&
              value["to"].is_string();
    return ok ? "" : "drag needs {\"from\": PATH, \"to\": PATH}";
  }
  if (name == "call" || name == "set" || name == "expect" || name == "press") {
    std::string problem;
    // read_script takes the text of a whole script, so the action is wrapped in a list of one.
    // Only the problem text matters here; run reads the action again when its turn comes.
    if (!driver::read_script(nlohmann::json::array({action}).dump(), &problem)) return problem;
    return "";
  }
  return "unknown action \"" + name + "\"";
}

// "/Board/Cell3", or as in the sim "#tile@3" (the object of the fourth cell).
engine::GameObject* object_at(engine::World& world, const std::string& path) {
  // A path without '#' is followed to an object directly. With '#' it is a component query, and
  // the answer is the object that holds the component. Parse errors are dropped: a null result
  // becomes the caller's "nothing at" message.
  if (path.find('#') == std::string::npos) return engine::follow_path(world, path, nullptr);
  std::string ignored;
  std::optional<driver::ComponentQuery> query = driver::parse_component_query(path, &ignored);
  engine::Component* component = query ? driver::find_component(world, *query, &ignored) : nullptr;
  return component ? &component->object() : nullptr;
}

// Takes the object's position at the moment of the call, so a drag aims at where its ends stand
// when it is queued, even if they move while it plays.
bool screen_point_of(engine::World& world, const std::string& path, engine::Vec2& out, std::string* error) {
  engine::GameObject* object = object_at(world, path);
  engine::Camera* camera = engine::Camera::main(world);
  if (!object || !camera) {
    *error = object ? "no camera to drag through" : "drag: nothing at " + path;
    return false;
  }
  engine::Vec3 on_screen = camera->world_to_screen(object->transform().position());
  out = {on_screen.x, on_screen.y};
  return true;
}

}  // namespace

ScriptPlayer ScriptPlayer::load(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read script " + file);
  // With exceptions turned off a syntax error gives a discarded value, which lets the message
  // below name the file.
  json script = json::parse(in, nullptr, false);
  if (script.is_discarded()) throw std::runtime_error("script " + file + " is not valid JSON");
  if (!script.is_array()) throw std::runtime_error("script " + file + " must be a list of actions");
  ScriptPlayer player;
  player.file_ = file;
  for (size_t i = 0; i < script.size(); ++i) {
    if (std::string problem = shape_problem(script[i]); !problem.empty()) {
      throw std::runtime_error("script " + file + ", action " + std::to_string(i + 1) + ": " + problem);
    }
    player.actions_.push_back(script[i]);
  }
  return player;
}

bool ScriptPlayer::before_frame(engine::World& world, float frame_seconds, ScriptFailure* failure) {
  while (true) {
    // With 0.02 s frames, an advance of 0.05 goes to 0.03, 0.01 and -0.01, so three frames pass
    // and the fourth call moves on. The overshoot is not carried over: the next advance overwrites
    // waiting_.
    if (waiting_ > 0) {
      waiting_ -= frame_seconds;  // the coming frame is part of the wait
      return true;
    }
    // Queued steps come before the next action, so an expect after a drag runs only when the up
    // has had its frame.
    if (!pending_.empty()) {
      apply(world.service<engine::Input>(), pending_.front());
      pending_.pop_front();
      return true;
    }
    if (next_ >= actions_.size()) return true;
    // next_ has already moved on when run starts, which is why run can print it as the action's
    // number counted from one, the same number load prints.
    if (!run(world, actions_[next_++], failure)) return false;
  }
}

void ScriptPlayer::apply(engine::Input& input, const PointerStep& step) {
  switch (step.kind) {
    case PointerStep::Kind::Down: input.pointer_down(step.at); break;
    case PointerStep::Kind::Move: input.pointer_move(step.at); break;
    case PointerStep::Kind::Up: input.pointer_up(step.at); break;
  }
}

bool ScriptPlayer::run(engine::World& world, const json& action, ScriptFailure* failure) {
  const std::string& name = action.begin().key();
  const json& value = action.begin().value();
  std::string where = "script " + file_ + ", action " + std::to_string(next_) + ": ";
  if (name == "advance") {
    waiting_ = value.get<double>();
  } else if (name == "key") {
    // A key with no button for it now does nothing, as on the keyboard.
    engine::click_button_for_key(world, value.get<std::string>());
  } else if (name == "pointer") {
    const std::string& kind = value.begin().key();
    const json& at = value.begin().value();
    PointerStep::Kind step = kind == "down" ? PointerStep::Kind::Down
                             : kind == "up" ? PointerStep::Kind::Up
                                            : PointerStep::Kind::Move;
    pending_.push_back({step, to_point(at)});
  } else if (name == "drag") {
    std::string error;
    if (!queue_drag(world, value, &error)) {
      *failure = {2, where + error};
      return false;
    }
  } else {
    std::string error;
    std::optional<driver::Script> one = driver::read_script(json::array({action}).dump(), &error);
    driver::RunResult result = one ? driver::run_action(world, one->actions.front()) : driver::RunResult{};
    if (result.status != driver::RunResult::Status::Done) {
      int code = result.status == driver::RunResult::Status::ExpectationFailed ? 1 : 2;
      *failure = {code, where + result.message};
      return false;
    }
  }
  return true;
}

// Both ends are resolved before anything is queued, so a missing object leaves no pointer held
// down halfway through a drag.
bool ScriptPlayer::queue_drag(engine::World& world, const json& drag, std::string* error) {
  engine::Vec2 from, to;
  if (!screen_point_of(world, drag["from"].get<std::string>(), from, error)) return false;
  if (!screen_point_of(world, drag["to"].get<std::string>(), to, error)) return false;
  pending_.push_back({PointerStep::Kind::Down, from});
  // Starts at 1 because the down already sits on `from`. Going from x 100 to 180, the moves land
  // on 110, 120 and so on up to 180, so the pointer is at `to` a frame before the up. The cast
  // keeps i / kDragSteps from being integer division.
  for (int i = 1; i <= kDragSteps; ++i) {
    pending_.push_back({PointerStep::Kind::Move, from + (to - from) * (static_cast<float>(i) / kDragSteps)});
  }
  pending_.push_back({PointerStep::Kind::Up, to});
  return true;
}

}  // namespace desktop
