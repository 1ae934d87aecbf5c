#pragma once
// Ray casts, sphere overlaps and trigger events over every registered collider, on a uniform-grid
// broad phase filed once per physics step.
//
// Trigger events: for every pair of live colliders (enabled, on active objects) where at least one is
// a trigger and whose layers meet, each physics step tells every component on both objects that takes
// trigger hooks, each with the other collider: on_trigger_enter the first step they touch,
// on_trigger_stay every later step, on_trigger_exit the first step they no longer do, or one of them is
// disabled or inactive (seen at the next step). A destroyed collider's partners get on_trigger_exit at
// once, while it can still be read; the dying object's own components are not told (their on_destroy
// has run), and a scene unload or the world's end tells nobody. Motion between two steps is swept for
// new contacts, so a fast sphere cannot pass through a thin collider unseen: it enters in the step it
// crosses and exits in the next. An object placed with teleport() is not swept: it appears where it is
// put. Events are collected first and dispatched afterwards, in a fixed order; a callback may destroy,
// disable or create colliders.
//
// Queries see colliders as they are at the moment of the call (state, layer, shape). They look through
// the grid filed at the last physics step, where each collider's box reaches ahead along its motion,
// and test every collider registered, switched on or teleported since directly. A collider moved
// further than its own speed by hand needs teleport() or sync() to be found in the same step.
//
// A collider found unchanged (shape, layer) for kStepsToRest steps in a row is kept filed in a grid of
// its own, which is built again only when one of its colliders changes or another joins, and so are
// the contacts among them: the cells and pieces of a board cost a look at their place each step, not a
// filing.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/interface_cast.h"
#include "engine/core/ray.h"
#include "engine/core/reflection.h"
#include "engine/core/service.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape_memo.h"

namespace engine {

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;  // of the surface entered
  float distance = 0;
  GameObject& object() const { return collider->object(); }
  const std::string& tag() const { return collider->object().tag; }
};

class Physics : public Service {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr int kStepsToRest = 8;

  explicit Physics(World& world);

  // The nearest collider in `layer_mask` (bit n: layer n) that the ray enters within max_distance
  // (infinity allowed), triggers included. A collider that contains the ray's origin is not hit, so
  // a probe never finds what it starts in.
  std::optional<RaycastHit> raycast(const Ray& ray, float max_distance, uint32_t layer_mask = kAllLayers);
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float max_distance, uint32_t layer_mask = kAllLayers) {
    return raycast(Ray{origin, direction}, max_distance, layer_mask);
  }
  // Every such collider, nearest first.
  std::vector<RaycastHit> raycast_all(const Ray& ray, float max_distance, uint32_t layer_mask = kAllLayers);
  // Every collider in `layer_mask` touching the sphere, in the order the colliders were registered.
  std::vector<Collider*> overlap_sphere(Vec3 center, float radius, uint32_t layer_mask = kAllLayers);
  // The same into `found`, cleared first, so that a caller asking every frame allocates nothing.
  void overlap_sphere(Vec3 center, float radius, uint32_t layer_mask, std::vector<Collider*>& found);

  // The layer collision matrix: pairs of layers that do not meet are never tested. All meet at first.
  void set_layers_meet(int a, int b, bool meet);
  bool layers_meet(int a, int b) const;
  void reset_layers();
  // No two layers meet, a layer not even with itself: the start of a matrix that lists what meets.
  void clear_layers();

  // Moves `object` to a world position without sweeping its colliders (and those of its children)
  // over the jump: the next step sees them only where they now are, and queries find them there at once.
  void teleport(GameObject& object, Vec3 world_position);

  void set_cell_size(float size);
  // Files every collider where it is now, for queries.
  void sync();
  size_t collider_count() const { return registry_.size(); }
  // Pairs touching at the last step.
  size_t touching_pair_count() const { return pairs_.size() - dropped_pairs_; }
  // Colliders kept filed among those at rest.
  size_t resting_count() const { return resting_bodies_.size(); }

  // Called by colliders and the world.
  void add(Collider& collider);
  void collider_enabled(Collider& collider);
  void physics_step(float step_seconds) override;
  void object_destroyed(GameObject& object) override;

 private:
  enum class EventKind : uint8_t { Enter, Stay, Exit };
  // What the pair test needs of a filed collider, small so that a step writes little: a sphere whole,
  // a box (radius below 0) by its collider, whose shape is read again when one of its pairs is tested.
  struct Body {
    SlotId collider;
    const GameObject* object;  // its address, not its id: the id lies outside the line filing reads
    uint32_t sequence;
    float radius;
    Vec3 center;
    Vec3 motion;  // since the last step
  };
  WorldShape shape_of(const Body& body);
  // What the filing keeps of a collider between steps, to tell whether it rests: here rather than in
  // the collider, which it would make a cache line longer.
  struct Rest {
    Aabb filed_bounds;  // at the last physics step
    uint8_t filed_group = 0;
    uint8_t still_steps = 0;  // in a row filed unchanged, up to kStepsToRest
    bool resting = false;     // kept filed among the colliders at rest
  };
  struct Pair {
    uint64_t key;          // lower sequence << 32 | higher
    SlotId a, b;           // a has the lower sequence
    bool dropped = false;  // no longer touching; skipped until the next step rebuilds the list
  };
  struct Event {
    EventKind kind;
    Pair pair;
    uint32_t index;  // of the pair in pairs_, for Enter and Stay
  };

  Collider* resolve(SlotId id) const;
  void file(bool for_step);
  // Whether the collider rests from this step on; a change of its place among the resting asks for
  // their grid to be built again.
  bool settle(Rest& rest, bool unchanged);
  void leave_rest(Rest& rest);
  void file_resting();
  // Adds the pair to `touching` if the two touch, or crossed in this step as a new contact.
  void consider_pair(const Body& a, const Body& b, std::vector<Pair>& touching);
  // The pairs among the colliders at rest, found again only when their grid or the layer matrix changed:
  // nothing of theirs moves between.
  const std::vector<Pair>& resting_pairs(const BroadPhase::MeetTable& meets);
  void find_pairs();
  void ensure_filed();
  void list_unfiled(Collider& collider);
  void forget_motion(GameObject& object);
  // Starts a query: colliders met twice (in the grid and among the unfiled) are reported once.
  uint32_t begin_query();
  bool first_meeting(Collider& collider, uint32_t query) const;
  BroadPhase::GroupMask groups_in(uint32_t layer_mask) const;
  // Which groups meet, worked out again only after the layer matrix changed.
  const BroadPhase::MeetTable& meet_table();
  template <class Fn>
  void for_each_unfiled(Fn&& fn);
  void prefetch_event(size_t index) const;
  void tell(SlotId object_of, SlotId other, EventKind kind);
  void drop_pair(uint32_t index);
  bool was_touching(uint64_t key) const;

  World& world_;
  std::array<uint32_t, 32> meets_;
  InterfaceCast<Collider> as_collider_;  // most components are none
  BroadPhase::MeetTable group_meets_{};
  bool group_meets_stale_ = true;
  // Every registered collider, with its object. The pointers hold until object_destroyed removes the
  // entry, before either is freed.
  struct Registered {
    SlotId id;
    Collider* collider;
    GameObject* object;
    Rest rest;
    ShapeMemo shape;
  };
  std::vector<Registered> registry_;
  static void prefetch_filing(const Registered& r);
  // Its body as filed by its last shape.
  static Body body_of(const Registered& r, Vec3 motion);
  uint32_t next_sequence_ = 1;
  BroadPhase broad_;          // the colliders not at rest, filed every step
  std::vector<Body> bodies_;  // by proxy index
  BroadPhase resting_;        // the colliders at rest, filed when one of them changes
  std::vector<Body> resting_bodies_;
  bool resting_changed_ = false;
  std::vector<Pair> resting_pairs_;
  bool resting_pairs_stale_ = true;
  std::vector<SlotId> unfiled_;  // registered since the last filing, not live then, or teleported
  bool filed_ = false;
  uint32_t query_mark_ = 0;
  std::vector<Pair> pairs_;  // touching at the last step, by key
  size_t dropped_pairs_ = 0;
  std::vector<Pair> current_;
  std::vector<Event> events_;
  std::vector<Event> dispatching_;
  std::vector<SlotId> listeners_;  // a stack: a callback may destroy a collider, which tells its partners
};

// Scene data for the layer collision matrix, pairs of layers as [a, b]: those that meet, where any are
// listed, and no others; else every pair but the ignored ones. While it is enabled the matrix is
// exactly this; one per scene.
class PhysicsSettings : public Component {
 public:
  std::vector<std::array<int, 2>> meeting_layer_pairs;
  std::vector<std::array<int, 2>> ignored_layer_pairs;
  void on_enable() override;
  void on_disable() override;
  static void describe(Describe<PhysicsSettings>& d);
};

// Registers SphereCollider, BoxCollider, PhysicsSettings and PathAgent under those names.
void register_physics_types(TypeRegistry& registry = TypeRegistry::global());

}  // namespace engine
