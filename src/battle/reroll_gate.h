#pragma once
// Keeps the reroll button enabled only while the battle's coins cover a reroll, so that it looks off
// when a press could not buy anything.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace battle {

class starter;

class RerollGate : public engine::Component {
 public:
  engine::Ref<battle::starter> starter;

  static void describe(engine::Describe<RerollGate>& d);

  // Each frame, since coins change through many hands (kills, cards, purchases).
  void update() override;
};

}  // namespace battle
