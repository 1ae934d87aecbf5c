#pragma once
// A trigger probe that notes whether something on layer 6 is inside it.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace board {

class itemobj : public engine::Component {
 public:
  static constexpr int kProbedLayer = 6;

  bool notplaced = false;

  static void describe(engine::Describe<itemobj>& d);

  void on_trigger_stay(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};

}  // namespace board
