/*
 * Compares the battle's coins with the reroll price and sets the button on the same object to
 * match, leaving it alone while either is missing.
 */
#include "battle/reroll_gate.h"

#include "battle/starter.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace battle {

void RerollGate::describe(engine::Describe<RerollGate>& d) { d.field("starter", &RerollGate::starter); }

void RerollGate::update() {
  engine::Button* button = get<engine::Button>();
  const battle::starter* battle = starter.get();
  if (button && battle) button->interactable = battle->coins() >= starter::kRerollPrice;
}

}  // namespace battle
