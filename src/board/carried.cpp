#include "board/carried.h"

#include "board/itemui.h"
#include "platform/collider.h"
#include "platform/world.h"

namespace board {

void set_own_colliders(platform::GameObject& object, bool on) {
  for (const auto& c : object.components()) {
    if (auto* collider = dynamic_cast<platform::Collider*>(c.get())) collider->enabled = on;
  }
}

void set_colliders_below(platform::GameObject& object, bool on) {
  for (platform::Collider* c : object.all_in_children<platform::Collider>(true)) c->enabled = on;
}

void show_pricetag(itemui& piece, bool shown) {
  if (platform::GameObject* tag = piece.pricetag()) tag->set_active(shown);
}

itemui* leader_of(platform::GameObject& holder) {
  platform::GameObject* first = holder.child_count() > 0 ? holder.child(0) : nullptr;
  return first ? first->get<itemui>() : nullptr;
}

}  // namespace board
