#include "board/itemobj.h"

#include "platform/collider.h"

void itemobj::describe(platform::Describe<itemobj>& d) { d.field("notplaced", &itemobj::notplaced); }

void itemobj::on_trigger_stay(platform::Collider& other) {
  if (other.layer() == kProbedLayer) notplaced = true;
}

void itemobj::on_trigger_exit(platform::Collider& other) {
  if (other.layer() == kProbedLayer) notplaced = false;
}
