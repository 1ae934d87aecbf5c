#pragma once
// A scene object: name, tag, layer, active flag, a place in the hierarchy, a transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

struct TypeInfo;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

 private:
  // What every frame reads of every object comes first: its place and its parent fill one cache line,
  // its layer and whether it is active open the next. A crowd of thousands is walked several times a frame.
  alignas(64) Transform transform_;
  GameObject* parent_ = nullptr;  // freed after its children

 public:
  int layer = 0;  // 0 to 31

 private:
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  uint8_t trigger_hooks_ = 0;

 public:
  std::string name;
  std::string tag;

  World& world() const { return *world_; }
  SlotId id() const { return id_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  GameObject* parent() const { return parent_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  // Index among the parent's children (or among the scene roots).
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_parent(GameObject* new_parent, bool keep_world_position = true);
  bool is_descendant_of(const GameObject& ancestor) const;

  // "/Root/Child/Grandchild", the path that scene references use.
  std::string path() const;
  bool is_template() const { return is_template_; }
  bool marked_for_destroy() const { return marked_for_destroy_; }

  template <class T>
  T& add_component();
  Component& add_component(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The trigger hooks any of its components takes, so that a contact nobody here hears costs nothing.
  uint8_t trigger_hooks() const { return trigger_hooks_; }

  // The first component of type T on this object.
  template <class T>
  T* get() const;
  // This object first, then its descendants depth-first in child order; active objects only unless asked.
  template <class T>
  T* in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> all_in_children(bool include_inactive = false) const;
  // This object, then each ancestor.
  template <class T>
  T* in_parents() const;

 private:
  friend class World;
  explicit GameObject(World& world) : world_(&world) { transform_.object_ = this; }

  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const;

  World* world_;
  SlotId id_{};
  std::vector<SlotId> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool is_template_ = false;
  bool marked_for_destroy_ = false;
  bool kept_across_scenes_ = false;
  bool pending_activation_ = false;  // created in a batch that has not ended
  // Its place in hierarchy order, as of the world's last ranking.
  uint32_t rank_ = 0;
  uint32_t rank_end_ = 0;
};

template <class T>
T* GameObject::get() const {
  for (const auto& c : components_) {
    if (T* typed = component_cast<T>(*c)) return typed;
  }
  return nullptr;
}

template <class T>
void GameObject::collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const {
  if (!include_inactive && !active_in_hierarchy_) return;
  for (const auto& c : components_) {
    if (T* typed = component_cast<T>(*c)) {
      out.push_back(typed);
      if (first_only) return;
    }
  }
  for (int i = 0; i < child_count(); ++i) {
    if (GameObject* c = child(i)) {
      c->collect_in_children(out, include_inactive, first_only);
      if (first_only && !out.empty()) return;
    }
  }
}

template <class T>
T* GameObject::in_children(bool include_inactive) const {
  std::vector<T*> found;
  collect_in_children(found, include_inactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::all_in_children(bool include_inactive) const {
  std::vector<T*> found;
  collect_in_children(found, include_inactive, false);
  return found;
}

template <class T>
T* GameObject::in_parents() const {
  for (const GameObject* o = this; o; o = o->parent()) {
    if (T* found = o->get<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
