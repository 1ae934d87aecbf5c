#pragma once
// Small operations on what the drag-and-drop controller carries: a piece or a group's holder.
namespace engine {
class GameObject;
}

namespace board {

class itemui;

// The colliders on the object itself.
void set_own_colliders(engine::GameObject& object, bool on);
// Every collider on the object and below it, inactive ones too.
void set_colliders_below(engine::GameObject& object, bool on);
void show_pricetag(itemui& piece, bool shown);
// A group's first member, whose price is the group's.
itemui* leader_of(engine::GameObject& holder);
// What a group costs: the prices of all its members. The leader's label shows the same sum once the
// group has totalled it, 0.2 s after the members chose their variants.
int group_price(engine::GameObject& holder);

}  // namespace board
