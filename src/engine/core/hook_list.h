#pragma once
// The components whose class overrides one frame hook, in creation order, for the frame loop to call.
// A component joins when it is enabled (its object becomes active) and leaves when it is disabled; its
// place is kept until the end of the frame, so one enabled again meanwhile is called where it always was.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/frame_hooks.h"
#include "engine/core/ref.h"

namespace engine {

class HookList {
 public:
  explicit HookList(FrameHook hook) : hook_(hook) {}

  void join(Component& component);
  void leave() { has_leavers_ = true; }
  // Calls the hook on every member that has started and is enabled, in creation order. Members that
  // join meanwhile are called where their creation order puts them, if the run has not passed it.
  void run(const World& world);
  // Forgets the members that left, at the end of a frame.
  void compact(const World& world);

 private:
  struct Entry {
    Component* component;  // good while no component was freed since the members were last checked
    SlotId id;
    uint64_t creation_order;
  };
  Component* resolve(const World& world, const Entry& entry) const;
  // Puts the members that joined since into their places among the others.
  void file_joiners();
  bool next_of_run(size_t& index, Entry& next);
  void prefetch(const World& world, size_t index) const;
  void call(Component& component) const;

  FrameHook hook_;
  std::vector<Entry> entries_;  // in creation order
  std::vector<Entry> joiners_;  // not yet filed, in joining order
  // While a run lasts: the joiners its position has not passed, earliest on top of the heap.
  std::vector<Entry> still_to_come_;
  bool running_ = false;
  uint64_t run_position_ = 0;
  bool has_leavers_ = false;
  uint64_t checked_at_frees_ = 0;  // the world's count of freed components when every member was live
};

}  // namespace engine
