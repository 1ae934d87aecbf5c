/*
 * Switches colliders and price tags on carried objects, and reads a group's price and leader from
 * the children of its holder.
 */
#include "board/carried.h"

#include "board/itemui.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace board {

// Walks only this object's components, so colliders on its children keep their state, unlike in
// set_colliders_below.
void set_own_colliders(engine::GameObject& object, bool on) {
  for (const auto& c : object.components()) {
    if (auto* collider = dynamic_cast<engine::Collider*>(c.get())) collider->enabled = on;
  }
}

void set_colliders_below(engine::GameObject& object, bool on) {
  for (engine::Collider* c : object.all_in_children<engine::Collider>(true)) c->enabled = on;
}

void show_pricetag(itemui& piece, bool shown) {
  if (engine::GameObject* tag = piece.pricetag()) tag->set_active(shown);
}

int group_price(engine::GameObject& holder) {
  int sum = 0;
  for (itemui* member : holder.all_in_children<itemui>()) sum += member->pricenum;
  return sum;
}

// Null when the holder is empty or its first child is no piece; later children are not tried.
itemui* leader_of(engine::GameObject& holder) {
  engine::GameObject* first = holder.child_count() > 0 ? holder.child(0) : nullptr;
  return first ? first->get<itemui>() : nullptr;
}

}  // namespace board
