/*
 * Answers questions about an object's place by following parent pointers upwards and looking child
 * ids up in the world. Changes to activity, order, parent or components are passed to the world,
 * which carries them out.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

void GameObject::set_active(bool active) { world_->set_active(*this, active); }

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return world_->find(children_[static_cast<size_t>(index)]);
}

int GameObject::sibling_index() const {
  auto& siblings = world_->siblings_of(const_cast<GameObject&>(*this));
  auto it = std::find(siblings.begin(), siblings.end(), id_);
  // An object missing from the list answers 0, the same as the first one.
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void GameObject::set_sibling_index(int index) { world_->set_sibling_index(*this, index); }

void GameObject::set_parent(GameObject* new_parent, bool keep_world_position) {
  world_->set_parent(*this, new_parent, keep_world_position);
}

bool GameObject::is_descendant_of(const GameObject& ancestor) const {
  // Starts at the parent, so an object does not count as its own descendant.
  for (const GameObject* o = parent(); o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

std::string GameObject::path() const {
  std::string out;
  for (const GameObject* o = this; o; o = o->parent()) out = "/" + o->name + out;
  return out;
}

Component& GameObject::add_component(const TypeInfo& type) {
  std::unique_ptr<Component> made = type.create();
  // Taken before the move empties `made`; handing over the pointer does not move the component
  // itself.
  Component& ref = *made;
  world_->attach(*this, std::move(made), &type, type.frame_hooks, type.trigger_hooks);
  return ref;
}

}  // namespace engine
