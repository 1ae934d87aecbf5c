#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/path_agent.h"

namespace engine {

namespace {

// Room in each filed box for small moves after the filing.
constexpr float kFiledMargin = 0.05f;
constexpr size_t kPrefetchAhead = 8;

uint32_t layer_bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
int matrix_layer(int layer) { return std::clamp(layer, 0, 31); }
uint32_t group_of(int layer, bool trigger) { return uint32_t(matrix_layer(layer)) * 2 + (trigger ? 1 : 0); }

}  // namespace

Physics::Physics(World& world) : world_(world) { reset_layers(); }

Collider* Physics::resolve(SlotId id) const { return static_cast<Collider*>(world_.find_component(id)); }

void Physics::add(Collider& collider) {
  if (collider.sequence_ != 0) return;
  collider.sequence_ = next_sequence_++;
  collider.registry_index_ = static_cast<uint32_t>(registry_.size());
  collider.was_live_ = false;
  SlotId id = detail::id_of(collider);
  registry_.push_back({id, &collider, &collider.object()});
  unfiled_.push_back(id);
}

// --- layers

void Physics::set_layers_meet(int a, int b, bool meet) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  group_meets_stale_ = true;
  if (meet) {
    meets_[a] |= 1u << b;
    meets_[b] |= 1u << a;
  } else {
    meets_[a] &= ~(1u << b);
    meets_[b] &= ~(1u << a);
  }
}

bool Physics::layers_meet(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (meets_[a] >> b) & 1;
}

void Physics::reset_layers() {
  meets_.fill(kAllLayers);
  group_meets_stale_ = true;
}

void Physics::clear_layers() {
  meets_.fill(0);
  group_meets_stale_ = true;
}

BroadPhase::GroupMask Physics::groups_in(uint32_t layer_mask) const {
  BroadPhase::GroupMask groups = 0;
  for (int l = 0; l < 32; ++l) {
    if ((layer_mask >> l) & 1) groups |= BroadPhase::GroupMask{3} << (2 * l);
  }
  return groups;
}

const BroadPhase::MeetTable& Physics::meet_table() {
  if (!group_meets_stale_) return group_meets_;
  group_meets_stale_ = false;
  resting_pairs_stale_ = true;
  group_meets_.fill(0);
  for (int g = 0; g < BroadPhase::kGroups; ++g) {
    for (int h = 0; h < BroadPhase::kGroups; ++h) {
      bool any_trigger = (g & 1) || (h & 1);
      if (any_trigger && layers_meet(g / 2, h / 2)) group_meets_[g] |= BroadPhase::GroupMask{1} << h;
    }
  }
  return group_meets_;
}

void Physics::set_cell_size(float size) {
  broad_.set_cell_size(size);
  resting_.set_cell_size(size);
  filed_ = false;
  resting_changed_ = true;
}

// --- filing

inline Physics::Body Physics::body_of(const Registered& r, Vec3 motion) {
  const WorldShape& shape = r.shape.last_shape();
  float radius = shape.kind == ShapeKind::Sphere ? shape.radius : -1.0f;
  return {r.id, r.object, r.collider->sequence_, radius, shape.center, motion};
}

void Physics::file(bool for_step) {
  broad_.clear();
  bodies_.clear();
  for (SlotId id : unfiled_) {
    if (Collider* c = resolve(id)) c->unfiled_ = false;
  }
  unfiled_.clear();
  for (size_t i = 0; i < registry_.size(); ++i) {
    Registered& r = registry_[i];
    // Colliders and their objects lie wherever they were allocated: ask for the ones a few ahead, every
    // line of them that filing reads.
    if (i + kPrefetchAhead < registry_.size()) prefetch_filing(registry_[i + kPrefetchAhead]);
    Collider* c = r.collider;
    if (!c->enabled || !r.object->active_in_hierarchy()) {
      if (for_step) c->was_live_ = false;
      leave_rest(r.rest);
      // Switching `enabled` on tells nobody, so queries must look at it; an inactive object's
      // collider lists itself when the object is activated.
      if (!c->enabled) list_unfiled(*c);
      continue;
    }
    const WorldShape& shape = r.shape.shape(*c, r.object->transform());
    const Aabb box = r.shape.bounds();
    uint32_t group = group_of(r.object->layer, c->trigger);
    // The shape itself too: a box turned in place may keep its centre and bounds.
    bool unchanged = c->was_live_ && !r.shape.changed() && shape.center == c->previous_center_ &&
                     box == r.rest.filed_bounds && group == r.rest.filed_group;
    Vec3 motion{};
    if (for_step) {
      // A collider that was not live last step appears where it is, without sweeping from afar.
      if (c->was_live_) motion = shape.center - c->previous_center_;
      c->previous_center_ = shape.center;
      c->was_live_ = true;
      r.rest.filed_bounds = box;
      r.rest.filed_group = uint8_t(group);
    }
    // Between steps only what rests already and has not changed stays at rest. Those at rest are
    // filed below, and only if their grid must be built again.
    bool rests = for_step ? settle(r.rest, unchanged) : r.rest.resting && unchanged;
    if (rests) continue;
    leave_rest(r.rest);
    // Pairs are looked for over the step's path. Queries until the next step, which may be two
    // frames away, look twice as far ahead, so that they still find it at the same speed.
    Aabb path = box.merged(box.moved(-motion));
    Aabb reach = path.merged(box.moved(motion * 2)).expanded(kFiledMargin);
    broad_.add(path, reach, group);
    bodies_.push_back(body_of(r, motion));
  }
  broad_.build();
  if (resting_changed_) file_resting();
  filed_ = true;
}

bool Physics::settle(Rest& rest, bool unchanged) {
  rest.still_steps = unchanged ? uint8_t(std::min(rest.still_steps + 1, kStepsToRest)) : uint8_t{0};
  bool rests = rest.still_steps >= kStepsToRest;
  if (rests != rest.resting) {
    rest.resting = rests;
    resting_changed_ = true;
  }
  return rests;
}

void Physics::leave_rest(Rest& rest) {
  if (!rest.resting) return;
  rest.resting = false;
  rest.still_steps = 0;
  resting_changed_ = true;
}

void Physics::file_resting() {
  resting_.clear();
  resting_bodies_.clear();
  for (const Registered& r : registry_) {
    if (!r.rest.resting) continue;
    // Unchanged since the last step: its path is its box, and it reaches no further ahead.
    const Aabb& box = r.shape.bounds();
    resting_.add(box, box.expanded(kFiledMargin), r.rest.filed_group);
    resting_bodies_.push_back(body_of(r, Vec3{}));
  }
  resting_.build();
  resting_changed_ = false;
  resting_pairs_stale_ = true;
}

void Physics::prefetch_filing(const Registered& r) {
  const char* collider = reinterpret_cast<const char*>(r.collider);
  __builtin_prefetch(collider);
  __builtin_prefetch(&r.collider->center);
  __builtin_prefetch(collider + sizeof(Collider));  // the shape's own fields
  __builtin_prefetch(&r.object->transform());
}

void Physics::ensure_filed() {
  if (!filed_) file(false);
}

void Physics::sync() { file(false); }

void Physics::collider_enabled(Collider& collider) {
  if (collider.sequence_ != 0) list_unfiled(collider);
}

void Physics::list_unfiled(Collider& collider) {
  if (collider.unfiled_) return;
  collider.unfiled_ = true;
  unfiled_.push_back(detail::id_of(collider));
}

void Physics::teleport(GameObject& object, Vec3 world_position) {
  object.transform().set_position(world_position);
  forget_motion(object);
}

void Physics::forget_motion(GameObject& object) {
  for (const auto& component : object.components()) {
    Collider* c = as_collider_(*component);
    if (!c || c->sequence_ == 0) continue;
    c->previous_center_ = c->world_shape().center;
    list_unfiled(*c);
  }
  for (int i = 0; i < object.child_count(); ++i) {
    if (GameObject* child = object.child(i)) forget_motion(*child);
  }
}

uint32_t Physics::begin_query() {
  if (++query_mark_ == 0) {
    for (const Registered& r : registry_) r.collider->query_mark_ = 0;
    query_mark_ = 1;
  }
  return query_mark_;
}

bool Physics::first_meeting(Collider& collider, uint32_t query) const {
  if (collider.query_mark_ == query) return false;
  collider.query_mark_ = query;
  return true;
}

template <class Fn>
void Physics::for_each_unfiled(Fn&& fn) {
  for (size_t i = 0; i < unfiled_.size(); ++i) {
    if (Collider* c = resolve(unfiled_[i])) fn(c);
  }
}

// --- queries

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float max_distance, uint32_t layer_mask) {
  Vec3 dir = ray.direction.normalized();
  if (dir.length_squared() == 0 || !(max_distance >= 0)) return std::nullopt;
  ensure_filed();
  uint32_t query = begin_query();
  std::optional<RaycastHit> best;
  uint32_t best_sequence = 0;
  auto test = [&](Collider* c) {
    if (!c || !c->is_live() || !(layer_mask & layer_bit(c->layer())) || !first_meeting(*c, query)) return;
    float limit = best ? best->distance : max_distance;
    float t;
    Vec3 normal;
    if (!raycast_shape(c->world_shape(), ray.origin, dir, limit, t, normal)) return;
    if (best && (t > best->distance || (t == best->distance && c->sequence_ > best_sequence))) return;
    best = RaycastHit{c, ray.origin + dir * t, normal, t};
    best_sequence = c->sequence_;
  };
  // A pair, not a structured binding: clang 14 (the browser's) cannot capture a binding in a lambda.
  for (auto filed : {std::pair{&broad_, &bodies_}, {&resting_, &resting_bodies_}}) {
    filed.first->raycast(ray.origin, dir, max_distance, groups_in(layer_mask), [&](uint32_t p) {
      test(resolve((*filed.second)[p].collider));
      return best ? best->distance : max_distance;
    });
  }
  for_each_unfiled(test);
  return best;
}
std::vector<RaycastHit> Physics::raycast_all(const Ray& ray, float max_distance, uint32_t layer_mask) {
  std::vector<RaycastHit> hits;
  Vec3 dir = ray.direction.normalized();
  if (dir.length_squared() == 0 || !(max_distance >= 0)) return hits;
  ensure_filed();
  uint32_t query = begin_query();
  auto test = [&](Collider* c) {
    if (!c || !c->is_live() || !(layer_mask & layer_bit(c->layer())) || !first_meeting(*c, query)) return;
    float t;
    Vec3 normal;
    if (raycast_shape(c->world_shape(), ray.origin, dir, max_distance, t, normal))
      hits.push_back({c, ray.origin + dir * t, normal, t});
  };
  // A pair, not a structured binding: clang 14 (the browser's) cannot capture a binding in a lambda.
  for (auto filed : {std::pair{&broad_, &bodies_}, {&resting_, &resting_bodies_}}) {
    filed.first->raycast(ray.origin, dir, max_distance, groups_in(layer_mask), [&](uint32_t p) {
      test(resolve((*filed.second)[p].collider));
      return max_distance;
    });
  }
  for_each_unfiled(test);
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->sequence_ < b.collider->sequence_;
  });
  return hits;
}

std::vector<Collider*> Physics::overlap_sphere(Vec3 center, float radius, uint32_t layer_mask) {
  std::vector<Collider*> found;
  overlap_sphere(center, radius, layer_mask, found);
  return found;
}

void Physics::overlap_sphere(Vec3 center, float radius, uint32_t layer_mask, std::vector<Collider*>& found) {
  found.clear();
  radius = std::fabs(radius);
  if (!std::isfinite(radius)) return;
  ensure_filed();
  uint32_t query = begin_query();
  auto test = [&](Collider* c) {
    if (!c || !c->is_live() || !(layer_mask & layer_bit(c->layer())) || !first_meeting(*c, query)) return;
    if (shape_touches_sphere(c->world_shape(), center, radius)) found.push_back(c);
  };
  Vec3 r{radius, radius, radius};
  broad_.query({center - r, center + r}, groups_in(layer_mask),
               [&](uint32_t p) { test(resolve(bodies_[p].collider)); });
  resting_.query({center - r, center + r}, groups_in(layer_mask),
                 [&](uint32_t p) { test(resolve(resting_bodies_[p].collider)); });
  for_each_unfiled(test);
  std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->sequence_ < b->sequence_; });
}

// --- trigger events

void Physics::physics_step(float) {
  file(true);
  find_pairs();
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

  // Compare with the last step, in key order. Pairs dropped since were never announced: no exit.
  events_.clear();
  size_t i = 0, j = 0;
  auto skip_dropped = [&] {
    while (i < pairs_.size() && pairs_[i].dropped) ++i;
  };
  skip_dropped();
  while (i < pairs_.size() || j < current_.size()) {
    if (j == current_.size() || (i < pairs_.size() && pairs_[i].key < current_[j].key)) {
      events_.push_back({EventKind::Exit, pairs_[i++], 0});
    } else if (i == pairs_.size() || current_[j].key < pairs_[i].key) {
      events_.push_back({EventKind::Enter, current_[j], uint32_t(j)});
      ++j;
    } else {
      events_.push_back({EventKind::Stay, current_[j], uint32_t(j)});
      ++j;
      ++i;
    }
    skip_dropped();
  }
  pairs_.swap(current_);
  dropped_pairs_ = 0;

  // Callbacks may destroy, disable or create colliders, and even query: dispatch from a list of its own.
  dispatching_.swap(events_);
  for (size_t k = 0; k < dispatching_.size(); ++k) {
    prefetch_event(k);
    const Event& e = dispatching_[k];
    if (pairs_.size() > e.index && e.kind != EventKind::Exit && pairs_[e.index].dropped) continue;
    Collider* a = resolve(e.pair.a);
    Collider* b = resolve(e.pair.b);
    if (!a || !b) continue;
    if (e.kind != EventKind::Exit && (!a->is_live() || !b->is_live())) {
      // Switched off by an earlier callback of this step: an unannounced enter needs no exit later.
      if (e.kind == EventKind::Enter) drop_pair(e.index);
      continue;
    }
    tell(e.pair.a, e.pair.b, e.kind);
    tell(e.pair.b, e.pair.a, e.kind);
  }
  dispatching_.clear();
}

// Pairs within each grid, and between every collider filed this step and those at rest.
void Physics::find_pairs() {
  const BroadPhase::MeetTable& meets = meet_table();
  current_.clear();
  broad_.for_each_pair(meets, [&](uint32_t i, uint32_t j) { consider_pair(bodies_[i], bodies_[j], current_); });
  const std::vector<Pair>& resting = resting_pairs(meets);
  current_.insert(current_.end(), resting.begin(), resting.end());
  resting_.for_each_pair_with(broad_, meets,
                              [&](uint32_t i, uint32_t j) { consider_pair(resting_bodies_[i], bodies_[j], current_); });
}

const std::vector<Physics::Pair>& Physics::resting_pairs(const BroadPhase::MeetTable& meets) {
  if (!resting_pairs_stale_) return resting_pairs_;
  resting_pairs_stale_ = false;
  resting_pairs_.clear();
  resting_.for_each_pair(
      meets, [&](uint32_t i, uint32_t j) { consider_pair(resting_bodies_[i], resting_bodies_[j], resting_pairs_); });
  return resting_pairs_;
}

void Physics::consider_pair(const Body& a, const Body& b, std::vector<Pair>& touching) {
  if (a.object == b.object) return;
  bool a_first = a.sequence < b.sequence;
  const Body& lo = a_first ? a : b;
  const Body& hi = a_first ? b : a;
  uint64_t key = (uint64_t(lo.sequence) << 32) | hi.sequence;
  Vec3 relative = a.motion - b.motion;
  WorldShape sa = shape_of(a), sb = shape_of(b);
  // Touching now; or, for a new contact only, touched at some moment of the step's motion, so that a
  // fast collider cannot cross another unseen. A contact that merely moved apart ends now.
  bool touches = swept_overlap(sa, sb, Vec3{});
  if (!touches && relative.length_squared() > 0 && swept_overlap(sa, sb, relative)) touches = !was_touching(key);
  if (touches) touching.push_back({key, lo.collider, hi.collider});
}

WorldShape Physics::shape_of(const Body& body) {
  if (body.radius < 0) {
    // Nothing has moved since the filing in this step.
    if (Collider* c = resolve(body.collider)) return registry_[c->registry_index_].shape.shape(*c, c->transform());
  }
  WorldShape shape;
  shape.kind = ShapeKind::Sphere;
  shape.center = body.center;
  shape.radius = std::max(body.radius, 0.0f);
  return shape;
}

// The colliders of a contact lie wherever their objects were allocated: ask for those of the events a
// few ahead, the colliders first and their objects once the colliders are at hand.
void Physics::prefetch_event(size_t index) const {
  constexpr size_t kCollidersAhead = 8, kObjectsAhead = 4;
  if (index + kCollidersAhead < dispatching_.size()) {
    const Pair& pair = dispatching_[index + kCollidersAhead].pair;
    for (SlotId id : {pair.a, pair.b}) {
      if (Collider* c = resolve(id)) __builtin_prefetch(c);
    }
  }
  if (index + kObjectsAhead < dispatching_.size()) {
    const Pair& pair = dispatching_[index + kObjectsAhead].pair;
    for (SlotId id : {pair.a, pair.b}) {
      if (Collider* c = resolve(id)) {
        __builtin_prefetch(&c->object());
        __builtin_prefetch(&c->object().components());
      }
    }
  }
}

bool Physics::was_touching(uint64_t key) const {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, uint64_t k) { return p.key < k; });
  return it != pairs_.end() && it->key == key && !it->dropped;
}

void Physics::drop_pair(uint32_t index) {
  if (index >= pairs_.size() || pairs_[index].dropped) return;
  pairs_[index].dropped = true;
  ++dropped_pairs_;
}

void Physics::tell(SlotId receiver, SlotId other, EventKind kind) {
  Collider* r = resolve(receiver);
  if (!r) return;
  // Ids first: a callback may add or remove components. Those that leave this hook empty are skipped.
  uint8_t hook = kind == EventKind::Enter ? kTriggerEnter : kind == EventKind::Stay ? kTriggerStay : kTriggerExit;
  const GameObject& object = r->object();
  if (!(object.trigger_hooks() & hook)) return;
  size_t base = listeners_.size();
  for (const auto& c : object.components()) {
    if (c->trigger_hooks() & hook) listeners_.push_back(detail::id_of(*c));
  }
  for (size_t k = base; k < listeners_.size(); ++k) {
    Component* c = world_.find_component(listeners_[k]);
    Collider* o = resolve(other);
    if (!o) break;
    if (!c) continue;
    switch (kind) {
      case EventKind::Enter: c->on_trigger_enter(*o); break;
      case EventKind::Stay: c->on_trigger_stay(*o); break;
      case EventKind::Exit: c->on_trigger_exit(*o); break;
    }
  }
  listeners_.resize(base);
}

void Physics::object_destroyed(GameObject& object) {
  // Destroyed on request (the object or an ancestor was marked): partners hear. A scene unload or the
  // world's end frees everything at once, and nobody is told.
  bool announce = false;
  for (const GameObject* o = &object; o && !announce; o = o->parent()) announce = o->marked_for_destroy();
  std::vector<SlotId> dying;
  for (const auto& c : object.components()) {
    Collider* collider = as_collider_(*c);
    if (collider && collider->sequence_ != 0) dying.push_back(detail::id_of(*collider));
  }
  for (SlotId id : dying) {
    Collider* c = resolve(id);
    if (!c || c->sequence_ == 0) continue;
    uint32_t index = c->registry_index_;
    leave_rest(registry_[index].rest);
    registry_[index] = std::move(registry_.back());
    registry_.pop_back();
    if (index < registry_.size()) registry_[index].collider->registry_index_ = index;
    c->sequence_ = 0;
    std::vector<SlotId> partners;
    for (uint32_t p = 0; p < pairs_.size(); ++p) {
      const Pair& pair = pairs_[p];
      if (pair.dropped || (pair.a != id && pair.b != id)) continue;
      partners.push_back(pair.a == id ? pair.b : pair.a);
      drop_pair(p);
    }
    if (announce) {
      for (SlotId partner : partners) tell(partner, id, EventKind::Exit);
    }
  }
}

// --- scene data

void PhysicsSettings::on_enable() {
  Physics& physics = world().service<Physics>();
  if (meeting_layer_pairs.empty()) {
    physics.reset_layers();
  } else {
    physics.clear_layers();
    for (const auto& pair : meeting_layer_pairs) physics.set_layers_meet(pair[0], pair[1], true);
  }
  for (const auto& pair : ignored_layer_pairs) physics.set_layers_meet(pair[0], pair[1], false);
}

void PhysicsSettings::on_disable() { world().service<Physics>().reset_layers(); }

void PhysicsSettings::describe(Describe<PhysicsSettings>& d) {
  d.field("meeting_layer_pairs", &PhysicsSettings::meeting_layer_pairs)
      .field("ignored_layer_pairs", &PhysicsSettings::ignored_layer_pairs);
}

void register_physics_types(TypeRegistry& registry) {
  registry.add<SphereCollider>("SphereCollider");
  registry.add<BoxCollider>("BoxCollider");
  registry.add<PhysicsSettings>("PhysicsSettings");
  registry.add<PathAgent>("PathAgent");
}

}  // namespace engine
