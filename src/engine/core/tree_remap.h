#pragma once
// What a copy of one object tree needs: the table from the original's objects and components to their
// copies, and the lists the copy walks. Flat tables, sorted once the tree is copied, so that a look-up
// is a binary search and a world that keeps one copies without allocating once it is warm.
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref_remap.h"

namespace engine {

class TreeRemap : public RefRemap {
 public:
  void begin(const World& original, World& copy);
  void add_object(SlotId from, SlotId to) { objects_.push_back({from, to}); }
  void add_component(const Component& from, Component& to);
  // Call once every object and component is added, before any look-up.
  void seal();

  Place object(World* world, SlotId id) const override { return look_up(objects_, world, id); }
  Place component(World* world, SlotId id) const override { return look_up(components_, world, id); }

  struct ComponentPair {
    const Component* from;
    Component* to;
  };
  // In the order they were copied.
  const std::vector<ComponentPair>& copied_components() const { return copied_; }

  // The original's objects in the order they are copied, each with its parent's place in the list.
  static constexpr size_t kNoParent = ~size_t{0};
  struct Visit {
    const GameObject* from;
    size_t parent;
    GameObject* copy;
  };
  std::vector<Visit> tree;

 private:
  struct Entry {
    SlotId from;
    SlotId to;
  };
  static void sort(std::vector<Entry>& table);
  Place look_up(const std::vector<Entry>& table, World* world, SlotId id) const;

  const World* original_ = nullptr;
  World* copy_ = nullptr;
  std::vector<Entry> objects_, components_;
  std::vector<ComponentPair> copied_;
};

}  // namespace engine
