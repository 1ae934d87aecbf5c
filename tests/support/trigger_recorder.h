#pragma once
// A component that writes "enter other", "stay other", "exit other" into a shared log, prefixed with its
// object's name, so a physics test can state the exact sequence of trigger events.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace test_support {

class TriggerRecorder : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  // Run after an enter is logged: a test that changes the world while events are dispatched.
  std::function<void(TriggerRecorder&, engine::Collider&)> on_enter;

  void on_trigger_enter(engine::Collider& other) override {
    write("enter", other);
    if (on_enter) on_enter(*this, other);
  }
  void on_trigger_stay(engine::Collider& other) override { write("stay", other); }
  void on_trigger_exit(engine::Collider& other) override { write("exit", other); }

 private:
  void write(const char* what, engine::Collider& other) {
    if (log) log->push_back(object().name + ": " + what + " " + other.object().name);
  }
};

}  // namespace test_support
