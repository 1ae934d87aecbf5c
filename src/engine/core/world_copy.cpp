// Deep copies of object trees: templates into the scene.
#include "engine/core/world.h"

#include <functional>
#include <unordered_map>

namespace engine {

namespace {

// Maps every object and component of the original tree, which may be another world's template, to
// its copy.
class CopyRemap : public RefRemap {
 public:
  CopyRemap(const World& original, World& copy) : original_(original), copy_(copy) {}

  std::unordered_map<uint64_t, SlotId> objects, components;
  static uint64_t key(SlotId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
  Place object(World* world, SlotId id) const override { return look_up(objects, world, id); }
  Place component(World* world, SlotId id) const override { return look_up(components, world, id); }

 private:
  Place look_up(const std::unordered_map<uint64_t, SlotId>& copies, World* world, SlotId id) const {
    if (world != &original_) return {world, id};
    auto it = copies.find(key(id));
    return it == copies.end() ? Place{world, id} : Place{&copy_, it->second};
  }

  const World& original_;
  World& copy_;
};

}  // namespace

GameObject* World::instantiate(const Template& original, Vec3 position, Quat rotation, GameObject* parent) {
  GameObject* source = original.get();
  return source ? instantiate(*source, position, rotation, parent) : nullptr;
}

GameObject* World::instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
  begin_batch();
  GameObject* root = copy_tree(original, parent, false);
  root->transform_.set_position(position);
  root->transform_.set_rotation(rotation);
  end_batch();
  return root;
}

GameObject& World::copy_as_template(const GameObject& original) { return *copy_tree(original, nullptr, true); }

GameObject* World::copy_tree(const GameObject& original, GameObject* parent, bool as_template) {
  CopyRemap remap(*original.world_, *this);
  const World& source = *original.world_;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;

  // Copy the shape of the tree first, so that every handle can be remapped.
  std::function<GameObject*(const GameObject&, GameObject*)> copy_object = [&](const GameObject& from,
                                                                               GameObject* to_parent) {
    GameObject& copy = new_object(from.name, to_parent, as_template && !to_parent);
    copy.tag = from.tag;
    copy.layer = from.layer;
    copy.active_self_ = from.active_self_;
    copy.transform_.local_position = from.transform_.local_position;
    copy.transform_.local_rotation = from.transform_.local_rotation;
    copy.transform_.local_scale = from.transform_.local_scale;
    remap.objects[CopyRemap::key(from.id_)] = copy.id_;
    pairs.emplace_back(&from, &copy);
    for (const auto& c : from.components_) {
      const TypeInfo* type = c->type_;
      if (!type) continue;  // an unregistered type cannot be copied
      std::unique_ptr<Component> made = type->create();
      Component& fresh = *made;
      attach(copy, std::move(made), type, type->frame_hooks, type->trigger_hooks);
      remap.components[CopyRemap::key(c->id_)] = fresh.id_;
    }
    for (SlotId child_id : from.children_) {
      if (const GameObject* child = source.find(child_id)) copy_object(*child, &copy);
    }
    return &copy;
  };
  GameObject* root = copy_object(original, parent);

  for (auto& [from, to] : pairs) {
    size_t copied = 0;
    for (size_t i = 0; i < from->components_.size(); ++i) {
      const Component& src = *from->components_[i];
      if (!src.type_) continue;
      Component& dst = *to->components_[copied++];
      for (const FieldInfo& field : src.type_->fields) field.copy(src, dst, remap);
    }
  }
  return root;
}

}  // namespace engine
