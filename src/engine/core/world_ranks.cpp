// Hierarchy ranks. A walk of every object ranks them all and leaves room at the end of each span, so
// that an object that comes last among its siblings (a shot, a coin, an object given a new parent)
// takes ranks from that room instead of another walk.
#include <algorithm>

#include "engine/core/world.h"

namespace engine {

namespace {

constexpr uint32_t kRankLimit = ~uint32_t{0};
// A walk spends half the ranks; new roots take theirs from the other half.
constexpr uint64_t kWalkedRanks = uint64_t{1} << 31;
// A newcomer takes at most this share of an object's room, so a parent has room for dozens of them.
constexpr uint32_t kRoomShare = 64;

}  // namespace

World::HierarchySpan World::hierarchy_span(const GameObject& object) const {
  if (ranked_version_ != structure_version_) refresh_ranks();
  return {object.rank_, object.rank_end_};
}

// One walk ranks every object; a service that needs the order asks at most once a frame, and only
// after the hierarchy changed.
void World::refresh_ranks() const {
  ranked_version_ = structure_version_;
  const uint64_t objects = objects_.size() + 1;
  rank_room_ = static_cast<uint32_t>(std::max<uint64_t>(kWalkedRanks / objects, 1) - 1);
  uint32_t next = 0;
  for (SlotId root_id : roots_) {
    if (GameObject* root = find(root_id)) next = rank_subtree(*root, next, rank_room_);
  }
}

// Ranks `top` and its descendants from `next` in hierarchy order, each span keeping `room` free ranks
// after its descendants; returns the end of top's span.
uint32_t World::rank_subtree(GameObject& top, uint32_t next, uint32_t room) const {
  std::vector<RankVisit>& stack = rank_stack_;
  stack.clear();
  top.rank_ = next++;
  stack.push_back({&top, 0});
  while (!stack.empty()) {
    RankVisit& visit = stack.back();
    if (visit.child == visit.object->children_.size()) {
      next += room;
      visit.object->rank_end_ = next;
      stack.pop_back();
      continue;
    }
    GameObject* child = find(visit.object->children_[visit.child++]);
    if (!child) continue;
    child->rank_ = next++;
    stack.push_back({child, 0});
  }
  return next;
}

namespace {

uint64_t subtree_size(const GameObject& top) {
  uint64_t size = 1;
  for (int i = 0; i < top.child_count(); ++i) {
    if (const GameObject* child = top.child(i)) size += subtree_size(*child);
  }
  return size;
}

}  // namespace

bool World::rank_in_room(GameObject& object) {
  if (object.is_template_) return true;  // templates have no ranks
  if (ranked_version_ != structure_version_) return false;
  GameObject* parent = object.parent_;
  if (parent && parent->is_template_) return false;
  const std::vector<SlotId>& siblings = siblings_of(object);
  if (siblings.empty() || siblings.back() != object.id_) return false;
  uint32_t first = parent ? parent->rank_ + 1 : 0;
  if (siblings.size() >= 2) {
    const GameObject* previous = find(siblings[siblings.size() - 2]);
    if (!previous) return false;
    first = previous->rank_end_;
  }
  const uint32_t limit = parent ? parent->rank_end_ : kRankLimit;
  if (limit <= first) return false;
  const uint64_t size = subtree_size(object);
  const uint64_t free = limit - first;
  if (free / 2 < size) return false;
  const uint64_t wanted = size * std::max<uint64_t>(rank_room_ / kRoomShare, 1);
  const uint64_t given = std::min(free / 2, wanted);
  const auto room = static_cast<uint32_t>(given / size - 1);
  rank_subtree(object, first, room);
  return true;
}

}  // namespace engine
