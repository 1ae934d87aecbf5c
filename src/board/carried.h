#pragma once
// Small operations on what the drag-and-drop controller carries: a piece or a group's holder.
namespace platform {
class GameObject;
}
class itemui;

namespace board {

// The colliders on the object itself.
void set_own_colliders(platform::GameObject& object, bool on);
// Every collider on the object and below it, inactive ones too.
void set_colliders_below(platform::GameObject& object, bool on);
void show_pricetag(itemui& piece, bool shown);
// A group's first member, whose price is the group's.
itemui* leader_of(platform::GameObject& holder);

}  // namespace board
