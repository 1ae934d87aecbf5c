/*
 * Holds scene objects and components in slot tables and carries out their creation, activation,
 * reparenting, destruction and scene changes. Lists keep SlotIds, looked up again at use, because
 * a hook may free what an id names. Activity flows from refresh_activity down the tree into
 * activate_components and deactivate_components, which run hooks and tell the frame lists and
 * services. While a batch is open, new objects stay pending until end_batch activates them.
 * Destruction marks first; destroy_marked later deactivates, unlinks and frees each tree, and
 * forget_freed drops dead ids from the pending starts.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace detail {

GameObject* resolve_object(const World* world, SlotId id) { return world ? world->find(id) : nullptr; }
Component* resolve_component(const World* world, SlotId id) { return world ? world->find_component(id) : nullptr; }
SlotId id_of(const GameObject& object) { return object.id(); }
SlotId id_of(const Component& component) { return component.id_; }
World* world_of(const GameObject& object) { return &object.world(); }
World* world_of(const Component& component) { return component.world_; }

}  // namespace detail

World::World(uint64_t seed, TypeRegistry& types) : types_(types), random_(seed), scheduler_(*this) {}

World::~World() {
  // Routines and calls hold closures over components: drop them before the objects go.
  scheduler_.clear();
  // Walks a copy, since on_destroy hooks may add or move roots meanwhile; find skips ids already
  // freed.
  for (SlotId id : std::vector<SlotId>(roots_)) {
    if (GameObject* o = find(id)) free_tree(*o);
  }
  for (SlotId id : std::vector<SlotId>(templates_)) {
    if (GameObject* o = find(id)) free_tree(*o);
  }
}

// --- slots

GameObject* World::find(SlotId id) const {
  const std::unique_ptr<GameObject>* object = objects_.find(id);
  return object ? object->get() : nullptr;
}

Component* World::find_component(SlotId id) const {
  Component* const* component = components_.find(id);
  return component ? *component : nullptr;
}

GameObject& World::new_object(const std::string& name, GameObject* parent, bool is_template) {
  SlotId id = objects_.insert(std::unique_ptr<GameObject>(new GameObject(*this)));
  GameObject& object = *find(id);
  object.id_ = id;
  object.name = name;
  object.is_template_ = is_template || (parent && parent->is_template_);
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(object.id_);
  } else {
    (object.is_template_ ? templates_ : roots_).push_back(object.id_);
  }
  // A new object leaves the others' order alone, so order_version_ stays. Only if its parent's
  // span has no room, or the ranks are already stale, does structure_version_ grow.
  if (!rank_in_room(object)) hierarchy_changed(false);
  if (batch_depth_ > 0 && !object.is_template_) {
    object.pending_activation_ = true;
    // Only the topmost pending object is listed, as the rest are reached from it. A batch that
    // makes A, B under A, and C under an older object lists A and C.
    if (!parent || !parent->pending_activation_) batch_roots_.push_back(object.id_);
  } else {
    refresh_activity(object, false);
  }
  return object;
}

void World::hold(std::shared_ptr<const void> owner) {
  if (std::find(held_.begin(), held_.end(), owner) == held_.end()) held_.push_back(std::move(owner));
}

GameObject& World::create(const std::string& name, GameObject* parent) { return new_object(name, parent, false); }

GameObject& World::create_template(const std::string& name) { return new_object(name, nullptr, true); }

void World::attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo* type, uint8_t frame_hooks,
                   uint8_t trigger_hooks) {
  Component& c = *component;
  c.world_ = this;
  c.object_ = &object;
  c.type_ = type;
  c.frame_hooks_ = frame_hooks;
  c.trigger_hooks_ = trigger_hooks;
  object.trigger_hooks_ |= trigger_hooks;
  c.id_ = components_.insert(&c);
  c.creation_order_ = next_creation_order_++;
  object.components_.push_back(std::move(component));
  if (object.is_template_) return;
  if (!object.pending_activation_ && object.active_in_hierarchy_) activate_component(c);
}

// --- activity

void World::set_active(GameObject& object, bool active) {
  if (object.active_self_ == active) return;
  object.active_self_ = active;
  refresh_activity(object, !object.is_template_);
}

// Recomputes active_in_hierarchy for `object` and its subtree, running hooks on every change.
void World::refresh_activity(GameObject& object, bool run_hooks) {
  // New objects of a batch stay inactive until the batch ends.
  if (object.pending_activation_) return;
  GameObject* parent = object.parent();
  bool parent_active = parent ? parent->active_in_hierarchy_ : true;
  bool now_active = object.active_self_ && parent_active;
  bool was_active = object.active_in_hierarchy_;
  object.active_in_hierarchy_ = now_active;
  bool hooks = run_hooks && !object.is_template_ && now_active != was_active;
  if (hooks && !now_active) deactivate_components(object);
  if (hooks && now_active) activate_components(object);
  // Each child reads this object's flag afresh: if an awake above switched the object off again,
  // the children stay inactive too.
  for (size_t i = 0; i < object.children_.size(); ++i) {
    if (GameObject* child = find(object.children_[i])) refresh_activity(*child, run_hooks);
  }
}

void World::activate_components(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    // When awake switches the object off, the components after this one are left alone and get
    // their awake the next time the object turns active.
    if (!activate_component(*object.components_[i])) return;
  }
}

bool World::activate_component(Component& c) {
  if (!c.awoken_) {
    // Set before the call, so that awake runs once even if it leads back here.
    c.awoken_ = true;
    c.awake();
  }
  // awake may have deactivated the object again.
  if (!c.object().active_in_hierarchy_) return false;
  enable(c);
  c.on_enable();
  queue_start(c);
  return true;
}

void World::deactivate_components(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    scheduler_.stop_all(c.id_);
    if (c.live_) disable(c);
    if (c.awoken_) c.on_disable();
  }
}

void World::enable(Component& c) {
  c.live_ = true;
  if (c.frame_hooks_ & kUpdateHook) updaters_.join(c);
  if (c.frame_hooks_ & kFixedUpdateHook) fixed_updaters_.join(c);
  for_each_service([&](Service& s) { s.component_enabled(c); });
}

void World::disable(Component& c) {
  c.live_ = false;
  if (c.frame_hooks_ & kUpdateHook) updaters_.leave();
  if (c.frame_hooks_ & kFixedUpdateHook) fixed_updaters_.leave();
  for_each_service([&](Service& s) { s.component_disabled(c); });
}

// A newly made service is told through this of the components that were enabled before it existed.
void World::for_each_live_component(const std::function<void(Component&)>& fn) const {
  components_.for_each([&](Component* c) {
    if (c->live_) fn(*c);
  });
}

void World::queue_start(Component& c) {
  // A component switched off and on again before its start has run keeps its single entry in the
  // queue.
  if (c.started_ || c.start_queued_) return;
  c.start_queued_ = true;
  pending_starts_.push_back(c.id_);
}

void World::begin_batch() { ++batch_depth_; }

void World::abort_batch() {
  batch_depth_ = 0;
  std::vector<SlotId> roots;
  roots.swap(batch_roots_);
  for (SlotId id : roots) {
    GameObject* o = find(id);
    if (!o) continue;
    auto& siblings = siblings_of(*o);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), o->id_), siblings.end());
    // Components made in the batch have not been awake, so free_tree runs no on_destroy for them.
    // Services still get object_destroyed.
    free_tree(*o);
  }
  forget_freed();
}

void World::end_batch() {
  // Only the outermost end activates: after two begins, the first end leaves the depth at 1 and
  // returns, the second reaches 0. An end without a begin does nothing.
  if (batch_depth_ == 0 || --batch_depth_ > 0) return;
  activate_batch_roots();
}

void World::activate_batch_roots() {
  std::vector<SlotId> roots;
  // Taken out first, since the hooks run below may open a batch of their own and add to
  // batch_roots_.
  roots.swap(batch_roots_);
  for (SlotId id : roots) {
    GameObject* o = find(id);
    if (!o) continue;
    // The whole tree is cleared before any hook runs, because refresh_activity turns back at a
    // pending object and would leave its subtree inactive.
    clear_pending(*o);
    refresh_activity(*o, true);
  }
}

void World::clear_pending(GameObject& object) {
  if (!object.pending_activation_) return;
  object.pending_activation_ = false;
  for (SlotId child_id : object.children_) {
    if (GameObject* child = find(child_id)) clear_pending(*child);
  }
}

// --- hierarchy

std::vector<SlotId>& World::siblings_of(GameObject& object) {
  if (GameObject* p = object.parent()) return p->children_;
  return object.is_template_ ? templates_ : roots_;
}

void World::set_parent(GameObject& object, GameObject* parent, bool keep_world_position) {
  if (parent == object.parent()) return;
  if (parent && (parent == &object || parent->is_descendant_of(object))) return;  // would make a cycle
  Vec3 world_position = object.transform_.position();
  Quat world_rotation = object.transform_.rotation();
  Vec3 world_scale = object.transform_.lossy_scale();

  auto& old_siblings = siblings_of(object);
  old_siblings.erase(std::remove(old_siblings.begin(), old_siblings.end(), object.id_), old_siblings.end());
  object.parent_ = parent;
  siblings_of(object).push_back(object.id_);
  ++order_version_;
  if (!rank_in_room(object)) hierarchy_changed(false);

  if (keep_world_position) {
    object.transform_.set_position(world_position);
    object.transform_.set_rotation(world_rotation);
    Vec3 parent_scale = parent ? parent->transform_.lossy_scale() : Vec3::one();
    // Undoes the new parent's scale axis by axis: a world scale of 6 under a parent scale of 2
    // becomes a local 3. On an axis where the parent's scale is about zero, the world value is
    // kept as it is.
    auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    object.transform_.set_local_scale({divide(world_scale.x, parent_scale.x), divide(world_scale.y, parent_scale.y),
                                       divide(world_scale.z, parent_scale.z)});
  }
  // A pending object taken out from under a pending parent is no longer reached from that parent's
  // batch root, so it becomes a batch root itself.
  if (object.pending_activation_ && (!parent || !parent->pending_activation_)) batch_roots_.push_back(object.id_);
  refresh_activity(object, true);
}

void World::set_sibling_index(GameObject& object, int index) {
  auto& siblings = siblings_of(object);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), object.id_), siblings.end());
  // The index counts places after the object is taken out. Moving A to 2 in A, B, C leaves B, C
  // and gives B, C, A; an index of 9 is clamped to 2 with the same result.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, object.id_);
  hierarchy_changed(true);
}

void World::hierarchy_changed(bool order_too) {
  ++structure_version_;
  if (order_too) ++order_version_;
}

// Goes down one name at a time, taking the first match at each level without turning back: with
// two roots named Root of which only the second has a Child, "/Root/Child" gives null. The leading
// slash is optional, and an empty path looks for a root with an empty name.
GameObject* World::find_path(const std::string& path) const {
  size_t pos = 0;
  if (!path.empty() && path[0] == '/') pos = 1;
  const std::vector<SlotId>* level = &roots_;
  GameObject* current = nullptr;
  while (pos <= path.size()) {
    size_t slash = path.find('/', pos);
    std::string name = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    GameObject* next = nullptr;
    for (SlotId id : *level) {
      GameObject* o = find(id);
      if (o && o->name == name) {
        next = o;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    level = &current->children_;
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  return current;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (SlotId id : roots_) {
    if (GameObject* o = find(id)) out.push_back(o);
  }
  return out;
}

std::vector<Component*> World::all_components_in_hierarchy_order() const {
  std::vector<Component*> out;
  for_each_component_in_hierarchy_order([&out](Component& c) { out.push_back(&c); });
  return out;
}

// --- destruction

void World::destroy(GameObject& object) {
  if (object.marked_for_destroy_) return;
  object.marked_for_destroy_ = true;
  marked_.push_back(object.id_);
}

void World::keep_across_scenes(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  // The flag goes on the root because unload_scene looks at roots only, so the whole tree is kept.
  root->kept_across_scenes_ = true;
}

void World::destroy_marked() {
  // Hooks may mark more objects while a batch is destroyed, so this repeats until none are left.
  // An object that went with its ancestor is skipped by find.
  while (!marked_.empty()) {
    std::vector<SlotId> batch;
    batch.swap(marked_);
    for (SlotId id : batch) {
      if (GameObject* o = find(id)) destroy_now(*o);
    }
  }
}

void World::destroy_now(GameObject& object) {
  // The active part of the tree is switched off before anything is freed, so on_disable hooks run
  // while its objects can still be found.
  if (!object.is_template_) deactivate_tree(object);
  auto& siblings = siblings_of(object);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), object.id_), siblings.end());
  free_tree(object);
}

void World::deactivate_tree(GameObject& object) {
  if (!object.active_in_hierarchy_) return;
  object.active_in_hierarchy_ = false;
  deactivate_components(object);
  for (SlotId child_id : object.children_) {
    if (GameObject* child = find(child_id)) deactivate_tree(*child);
  }
}

void World::free_tree(GameObject& object) {
  for (SlotId child_id : std::vector<SlotId>(object.children_)) {
    if (GameObject* child = find(child_id)) free_tree(*child);
  }
  for (auto& c : object.components_) {
    scheduler_.stop_all(c->id_);
    if (c->live_) disable(*c);
    if (c->awoken_) c->on_destroy();
  }
  for_each_service([&](Service& s) { s.object_destroyed(object); });
  free_late_children(object);
  // Slots are given up only after every on_destroy and the services' object_destroyed, so that
  // those can still find this object's components by id.
  for (auto& c : object.components_) components_.take(c->id_);
  components_freed_ += object.components_.size();
  freed_since_compaction_ = true;
  // The others keep their ranks: with a gap where this one was, they are in the same order.
  // The object and its components go once no slot names them.
  std::unique_ptr<GameObject> doomed = objects_.take(object.id_);
}

// A hook of the dying tree may have given it a new child: it goes with the tree, as its parent must
// outlive it.
void World::free_late_children(GameObject& object) {
  for (size_t i = 0; i < object.children_.size(); ++i) {
    GameObject* child = find(object.children_[i]);
    // Children freed earlier are still listed but no longer found, and one that a hook moved
    // elsewhere has another parent; both are passed over.
    if (!child || child->parent_ != &object) continue;
    if (!child->is_template_) deactivate_tree(*child);
    free_tree(*child);
  }
}

void World::forget_freed() {
  updaters_.compact(*this);
  fixed_updaters_.compact(*this);
  if (!freed_since_compaction_) return;
  freed_since_compaction_ = false;
  auto gone = [&](SlotId id) { return find_component(id) == nullptr; };
  pending_starts_.erase(std::remove_if(pending_starts_.begin(), pending_starts_.end(), gone), pending_starts_.end());
}

void World::unload_scene() {
  for (SlotId id : std::vector<SlotId>(roots_)) {
    GameObject* o = find(id);
    if (o && !o->kept_across_scenes_) destroy_now(*o);
  }
  for (SlotId id : std::vector<SlotId>(templates_)) {
    if (GameObject* o = find(id)) destroy_now(*o);
  }
  forget_freed();
}

void World::load_scene_now(int build_index) {
  unload_scene();
  // Index and count are set before the loader runs, so it sees the new values. Without a loader
  // the world is left with only the kept objects.
  scene_index_ = build_index;
  ++scenes_loaded_;
  if (scene_loader_) scene_loader_(*this, build_index);
}

}  // namespace engine
