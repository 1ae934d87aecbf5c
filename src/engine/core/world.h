#pragma once
// The world: every scene object, the frame loop, game time, the scheduler, the random source and the
// services (physics, input, drawing) that take part in a frame.
//
// One frame, in this order:
//   1. pending start calls, in creation order;
//   2. physics steps of 0.02 s, as many as the game time allows: fixed_update of every active
//      component, then the services' physics work (trigger events);
//   3. services' before_update (pointer events), then update of every active, enabled component,
//      in creation order, then services' after_update;
//   4. delayed calls that are due (none while the time scale is 0);
//   5. timed routines whose wait is over;
//   6. end of frame: destroy what was marked, then load a requested scene.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/core/game_object.h"
#include "engine/core/hook_list.h"
#include "engine/core/random.h"
#include "engine/core/reflection.h"
#include "engine/core/scheduler.h"
#include "engine/core/service.h"
#include "engine/core/slot_table.h"
#include "engine/core/tree_remap.h"

namespace engine {

class World {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kDefaultFrame = 1.0f / 60.0f;

  // Components are created and found by type through `types`; tests give each world a registry of its own.
  explicit World(uint64_t seed = 1, TypeRegistry& types = TypeRegistry::global());
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects
  GameObject& create(const std::string& name, GameObject* parent = nullptr);
  // Deep-copies `original`, of this world or another, under `parent` at a world position and rotation.
  // awake and on_enable of the copy run before this returns; start waits for the next frame.
  GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent);
  GameObject* instantiate(const Template& original, Vec3 position, Quat rotation, GameObject* parent);
  // Marks `object`; it and its subtree disappear at the end of the frame.
  void destroy(GameObject& object);
  void keep_across_scenes(GameObject& object);

  GameObject* find(SlotId id) const;
  Component* find_component(SlotId id) const;
  // "/Root/Child/Grandchild"; the first match where names repeat.
  GameObject* find_path(const std::string& path) const;
  std::vector<GameObject*> roots() const;
  // Every component of type T in the scene (inactive objects too, never templates), in hierarchy order.
  template <class T>
  std::vector<T*> all_of_type() const;
  std::vector<Component*> all_components_in_hierarchy_order() const;
  // The same without gathering them: a search of a few among thousands keeps only what it wants.
  template <class Fn>
  void for_each_component_in_hierarchy_order(Fn&& fn) const;
  size_t object_count() const { return objects_.size(); }
  // Grows with every component added: a list of components found by type stays whole while it holds.
  uint64_t components_added() const { return next_creation_order_; }
  // Grows with every component freed: what holds pointers to components knows when to check them.
  uint64_t components_freed() const { return components_freed_; }

  // Hierarchy order: a walk of the scene from its roots, each object before its children, children in
  // order. Ranks grow along that walk, with room between them; an object's descendants, and no other
  // object, have ranks after its own and before its `end`.
  // Templates have none.
  struct HierarchySpan {
    uint32_t rank = 0;
    uint32_t end = 0;
    bool contains(uint32_t other) const { return other >= rank && other < end; }
  };
  HierarchySpan hierarchy_span(const GameObject& object) const;
  uint32_t hierarchy_rank(const GameObject& object) const { return hierarchy_span(object).rank; }
  // Grows whenever objects change places among each other (a new parent, a new sibling index); objects
  // that come or go leave the others' order as it was.
  uint64_t hierarchy_order_version() const { return order_version_; }

  // Templates: object trees kept outside the scene, never active, copied by instantiate.
  GameObject& create_template(const std::string& name);
  // A template made from another: a deep copy of `original` kept outside the scene.
  GameObject& copy_as_template(const GameObject& original);
  // Copies every scene object of `built`, a world whose scene was loaded inside a batch that never
  // ended, into this world's open batch: the objects, components and handles come in the order and the
  // state the loader left them, so the copy plays as the scene loaded here would. The templates stay
  // in `built`, and the copy's handles to them point there: `built` must outlive this world (hold()).
  // Returns the copied roots.
  std::vector<GameObject*> copy_scene(const World& built);
  // Keeps `owner` alive as long as this world: what its handles point into besides itself.
  void hold(std::shared_ptr<const void> owner);
  // Objects created between begin and end of a batch get their hooks only at the end, so a loader can
  // set every field and reference first.
  void begin_batch();
  void end_batch();
  // Ends a failed batch: its new objects are freed without any hook.
  void abort_batch();

  // --- time
  // Advances one frame of `frame_seconds` real time (scaled by the time scale).
  void step(float frame_seconds = kDefaultFrame);
  void advance(float seconds, float frame_seconds = kDefaultFrame);
  double time() const { return time_; }
  float delta_time() const { return delta_time_; }
  float unscaled_delta_time() const { return unscaled_delta_time_; }
  uint64_t frame() const { return frame_; }
  float time_scale() const { return time_scale_; }
  // Negative or non-finite values are refused.
  void set_time_scale(float scale);

  TypeRegistry& types() const { return types_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }

  // --- services
  template <class S>
  S& service();
  template <class S>
  S* find_service() const;

  // --- scenes
  using SceneLoader = std::function<void(World&, int build_index)>;
  void set_scene_loader(SceneLoader loader) { scene_loader_ = std::move(loader); }
  // Loads the scene at the end of this frame.
  void request_scene(int build_index) { requested_scene_ = build_index; }
  // Unloads everything not kept across scenes and loads `build_index` now.
  void load_scene_now(int build_index);
  int scene_index() const { return scene_index_; }
  // Scenes loaded so far: a frontend tells a scene loaded again (a retry) from the count.
  uint64_t scenes_loaded() const { return scenes_loaded_; }
  void set_scene_index(int index) { scene_index_ = index; }
  // Destroys every object not kept across scenes, and every template, at once.
  void unload_scene();

  // --- used by GameObject and Component
  void attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo* type, uint8_t frame_hooks,
              uint8_t trigger_hooks);
  void set_active(GameObject& object, bool active);
  void set_parent(GameObject& object, GameObject* parent, bool keep_world_position);
  void set_sibling_index(GameObject& object, int index);
  std::vector<SlotId>& siblings_of(GameObject& object);

 private:
  GameObject& new_object(const std::string& name, GameObject* parent, bool is_template);
  // Copies `original` and its subtree under `parent` (or as a template root), handles remapped into the copy.
  GameObject* copy_tree(const GameObject& original, GameObject* parent, bool as_template);
  GameObject* copy_shape(const GameObject& original, GameObject* parent, bool as_template, TreeRemap& remap);
  GameObject& copy_object(const GameObject& from, GameObject* parent, bool as_template, TreeRemap& remap);
  class SceneRemap;
  void copy_objects(const World& built, SceneRemap& remap);
  void copy_hierarchy(const World& built, const SceneRemap& remap);
  void copy_components(const World& built, SceneRemap& remap);
  void refresh_activity(GameObject& object, bool run_hooks);
  void activate_components(GameObject& object);
  // awake (the first time), on_enable and a queued start; false if a hook deactivated the object.
  bool activate_component(Component& component);
  void deactivate_components(GameObject& object);
  // Tell the frame loop and the services that a component starts or stops taking part.
  void enable(Component& component);
  void disable(Component& component);
  void for_each_live_component(const std::function<void(Component&)>& fn) const;
  void hierarchy_changed(bool order_too);
  void refresh_ranks() const;
  // Ranks `object`, last among its siblings, and its subtree in the room its parent's span kept,
  // without a walk of every object; false if the ranks are stale or there is no room.
  bool rank_in_room(GameObject& object);
  uint32_t rank_subtree(GameObject& top, uint32_t next, uint32_t room) const;
  void queue_start(Component& component);
  void run_pending_starts();
  void run_physics_steps();
  void destroy_marked();
  void destroy_now(GameObject& object);
  void deactivate_tree(GameObject& object);
  void free_tree(GameObject& object);
  void free_late_children(GameObject& object);
  void forget_freed();
  void activate_batch_roots();
  void clear_pending(GameObject& object);
  template <class Fn>
  void for_each_service(Fn fn);

  std::vector<std::shared_ptr<const void>> held_;  // first, so that it goes last
  SlotTable<std::unique_ptr<GameObject>> objects_;
  SlotTable<Component*> components_;  // owned by their objects
  std::vector<SlotId> roots_;
  std::vector<SlotId> templates_;

  HookList updaters_{kUpdateHook};
  HookList fixed_updaters_{kFixedUpdateHook};
  bool freed_since_compaction_ = false;
  uint64_t components_freed_ = 0;
  std::vector<SlotId> pending_starts_;
  std::vector<SlotId> marked_;
  int batch_depth_ = 0;
  std::vector<SlotId> batch_roots_;
  uint64_t next_creation_order_ = 0;
  uint64_t structure_version_ = 0;
  uint64_t order_version_ = 0;
  mutable uint64_t ranked_version_ = ~uint64_t{0};
  mutable uint32_t rank_room_ = 0;  // the room each object's span kept at the last walk
  struct RankVisit {
    GameObject* object;
    size_t child;
  };
  mutable std::vector<RankVisit> rank_stack_;  // kept so that ranking allocates nothing once warm
  TreeRemap copy_remap_;                       // kept so that copying a tree allocates little once warm

  double time_ = 0;
  double physics_time_ = 0;
  float delta_time_ = 0;
  float unscaled_delta_time_ = 0;
  float time_scale_ = 1;
  uint64_t frame_ = 0;

  TypeRegistry& types_;
  Random random_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<Service>> services_;  // in the order they were made
  std::vector<Service*> service_slots_;             // by service_slot<S>()

  SceneLoader scene_loader_;
  int requested_scene_ = -1;
  int scene_index_ = -1;
  uint64_t scenes_loaded_ = 0;

  friend class Scheduler;
};

template <class Fn>
void World::for_each_service(Fn fn) {
  // Index loop: a hook may create another service.
  for (size_t i = 0; i < services_.size(); ++i) fn(*services_[i]);
}

template <class S>
S& World::service() {
  if (S* existing = find_service<S>()) return *existing;
  auto created = std::make_unique<S>(*this);
  S& ref = *created;
  for_each_live_component([&ref](Component& c) { ref.component_enabled(c); });
  const uint32_t slot = service_slot<S>();
  if (service_slots_.size() <= slot) service_slots_.resize(slot + 1, nullptr);
  service_slots_[slot] = &ref;
  services_.push_back(std::move(created));
  return ref;
}

template <class S>
S* World::find_service() const {
  const uint32_t slot = service_slot<S>();
  return slot < service_slots_.size() ? static_cast<S*>(service_slots_[slot]) : nullptr;
}

template <class T>
std::vector<T*> World::all_of_type() const {
  std::vector<T*> out;
  for_each_component_in_hierarchy_order([&out](Component& c) {
    if (T* typed = component_cast<T>(c)) out.push_back(typed);
  });
  return out;
}

template <class Fn>
void World::for_each_component_in_hierarchy_order(Fn&& fn) const {
  std::vector<const GameObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
    if (GameObject* o = find(*it)) stack.push_back(o);
  }
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->components_) fn(*c);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
      if (GameObject* child = find(*it)) stack.push_back(child);
    }
  }
}

// --- GameObject and Component templates that need the world

template <class T>
T& GameObject::add_component() {
  auto component = std::make_unique<T>();
  T& ref = *component;
  world_->attach(*this, std::move(component), world_->types().find(typeid(T)), frame_hooks_of<T>(),
                 trigger_hooks_of<T>());
  return ref;
}

template <class T>
T* Component::get() const {
  return object().get<T>();
}
template <class T>
T* Component::in_children(bool include_inactive) const {
  return object().in_children<T>(include_inactive);
}
template <class T>
std::vector<T*> Component::all_in_children(bool include_inactive) const {
  return object().all_in_children<T>(include_inactive);
}
template <class T>
T* Component::in_parents() const {
  return object().in_parents<T>();
}

template <class C>
void Component::invoke(void (C::*operation)(), float delay) {
  static_assert(std::is_base_of_v<Component, C>);
  const OpInfo* op = type_ ? type_->op_by_key(operation_key(operation)) : nullptr;
  std::string name = op ? op->name : std::string("?");
  world_->scheduler().invoke(
      id_, std::move(name), [operation](Component& c) { (static_cast<C&>(c).*operation)(); }, delay);
}

}  // namespace engine
