/*
 * Keeps a flag true while colliders on the probed layer report staying in the trigger, and clears
 * it when one leaves.
 */
#include "board/itemobj.h"

#include "engine/core/reflection.h"
#include "engine/physics/collider.h"

namespace board {

void itemobj::describe(engine::Describe<itemobj>& d) { d.field("notplaced", &itemobj::notplaced); }

void itemobj::on_trigger_stay(engine::Collider& other) {
  if (other.layer() == kProbedLayer) notplaced = true;
}

// With two such colliders inside, one leaving clears the flag until the other's next stay report
// sets it again.
void itemobj::on_trigger_exit(engine::Collider& other) {
  if (other.layer() == kProbedLayer) notplaced = false;
}

}  // namespace board
