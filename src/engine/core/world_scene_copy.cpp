// Copies of a whole built scene from another world: opening a scene again costs a copy, not a load.
// The built world's templates are not copied: they are only ever instantiated, which works across
// worlds, and they were three objects in four.
#include <algorithm>

#include "engine/core/world.h"

namespace engine {

// Maps every scene object and component of the built world to its copy, by slot index; handles to
// the built world's templates stay where they are.
class World::SceneRemap : public RefRemap {
 public:
  SceneRemap(const World& built, World& copy) : built_(built), copy_(copy) {}

  Place object(World* world, SlotId id) const override { return look_up(objects, world, id); }
  Place component(World* world, SlotId id) const override { return look_up(components, world, id); }

  GameObject* copied_object(SlotId id) const { return copy_.find(copy_of(objects, id)); }
  std::vector<SlotId> copied_objects(const std::vector<SlotId>& ids) const {
    std::vector<SlotId> out;
    for (SlotId id : ids) out.push_back(copy_of(objects, id));
    return out;
  }

  struct Entry {
    SlotId from;
    SlotId to;
  };
  std::vector<Entry> objects, components;

  static void record(std::vector<Entry>& table, SlotId from, SlotId to) {
    if (table.size() <= from.index) table.resize(from.index + 1);
    table[from.index] = {from, to};
  }

 private:
  static SlotId copy_of(const std::vector<Entry>& table, SlotId id) {
    return id.index < table.size() && table[id.index].from == id ? table[id.index].to : SlotId{};
  }
  Place look_up(const std::vector<Entry>& table, World* world, SlotId id) const {
    const SlotId copy = world == &built_ ? copy_of(table, id) : SlotId{};
    return copy == SlotId{} ? Place{world, id} : Place{&copy_, copy};
  }

  const World& built_;
  World& copy_;
};

std::vector<GameObject*> World::copy_scene(const World& built) {
  SceneRemap remap(built, *this);
  begin_batch();
  copy_objects(built, remap);
  copy_hierarchy(built, remap);
  copy_components(built, remap);
  hierarchy_changed(true);
  end_batch();
  std::vector<GameObject*> copied_roots;
  for (SlotId id : built.roots_) {
    if (GameObject* root = remap.copied_object(id)) copied_roots.push_back(root);
  }
  return copied_roots;
}

// In slot order, so that the copies take their slots in the order the loader gave the originals.
void World::copy_objects(const World& built, SceneRemap& remap) {
  built.objects_.for_each([&](const std::unique_ptr<GameObject>& from) {
    if (from->is_template_) return;
    SlotId id = objects_.insert(std::unique_ptr<GameObject>(new GameObject(*this)));
    GameObject& copy = *find(id);
    copy.id_ = id;
    copy.name = from->name;
    copy.tag = from->tag;
    copy.layer = from->layer;
    copy.transform_.copy_local_pose(from->transform_);
    copy.active_self_ = from->active_self_;
    copy.active_in_hierarchy_ = from->active_in_hierarchy_;
    copy.pending_activation_ = batch_depth_ > 0;
    SceneRemap::record(remap.objects, from->id_, id);
  });
}

void World::copy_hierarchy(const World& built, const SceneRemap& remap) {
  built.objects_.for_each([&](const std::unique_ptr<GameObject>& from) {
    if (from->is_template_) return;
    GameObject* copy = remap.copied_object(from->id_);
    copy->parent_ = from->parent_ ? remap.copied_object(from->parent_->id_) : nullptr;
    copy->children_ = remap.copied_objects(from->children_);
  });
  for (SlotId id : remap.copied_objects(built.roots_)) {
    roots_.push_back(id);
    if (batch_depth_ > 0) batch_roots_.push_back(id);
  }
}

// In the order they were added, so that updates and starts come in the loaded scene's order; the
// fields last, once every handle has its copy.
void World::copy_components(const World& built, SceneRemap& remap) {
  std::vector<const Component*> originals;
  built.components_.for_each([&](const Component* c) {
    // An unregistered type cannot be copied.
    if (c->type_ && !c->object_->is_template_) originals.push_back(c);
  });
  std::sort(originals.begin(), originals.end(),
            [](const Component* a, const Component* b) { return a->creation_order_ < b->creation_order_; });
  std::vector<Component*> copies;
  for (const Component* from : originals) {
    std::unique_ptr<Component> made = from->type_->create();
    Component& fresh = *made;
    attach(*remap.copied_object(from->object_->id_), std::move(made), from->type_, from->frame_hooks_,
           from->trigger_hooks_);
    SceneRemap::record(remap.components, from->id_, fresh.id_);
    copies.push_back(&fresh);
  }
  for (size_t i = 0; i < originals.size(); ++i) {
    for (const FieldInfo& field : originals[i]->type_->fields) field.copy(*originals[i], *copies[i], remap);
  }
}

}  // namespace engine
