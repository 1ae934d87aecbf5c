// Deep copies of object trees: templates into the scene.
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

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
  // The world's own tables, taken for the copy and given back after, so that a copy allocates nothing
  // once warm and a copy made inside another (should a hook ever do so) gets tables of its own.
  TreeRemap remap = std::move(copy_remap_);
  remap.begin(*original.world_, *this);
  // The shape of the tree first, so that every handle can be remapped.
  GameObject* root = copy_shape(original, parent, as_template, remap);
  remap.seal();
  for (const TreeRemap::ComponentPair& pair : remap.copied_components()) {
    for (const FieldInfo& field : pair.from->type_->fields) field.copy(*pair.from, *pair.to, remap);
  }
  copy_remap_ = std::move(remap);
  return root;
}

namespace {

// The original's tree as it is before anything is copied, each object before its children, children in
// order: a copy made under its own original, or under one of its descendants, is not copied again.
void list_tree(const GameObject& from, size_t parent, std::vector<TreeRemap::Visit>& out) {
  const size_t self = out.size();
  out.push_back({&from, parent, nullptr});
  for (int i = 0; i < from.child_count(); ++i) {
    if (const GameObject* child = from.child(i)) list_tree(*child, self, out);
  }
}

}  // namespace

GameObject* World::copy_shape(const GameObject& original, GameObject* parent, bool as_template, TreeRemap& remap) {
  list_tree(original, TreeRemap::kNoParent, remap.tree);
  for (TreeRemap::Visit& visit : remap.tree) {
    GameObject* to_parent = visit.parent == TreeRemap::kNoParent ? parent : remap.tree[visit.parent].copy;
    visit.copy = &copy_object(*visit.from, to_parent, as_template && !to_parent, remap);
  }
  return remap.tree.front().copy;
}

GameObject& World::copy_object(const GameObject& from, GameObject* parent, bool as_template, TreeRemap& remap) {
  GameObject& copy = new_object(from.name, parent, as_template);
  copy.tag = from.tag;
  copy.layer = from.layer;
  copy.active_self_ = from.active_self_;
  copy.transform_.copy_local_pose(from.transform_);
  remap.add_object(from.id_, copy.id_);
  for (const auto& c : from.components_) {
    const TypeInfo* type = c->type_;
    if (!type) continue;  // an unregistered type cannot be copied
    std::unique_ptr<Component> made = type->create();
    Component& fresh = *made;
    attach(copy, std::move(made), type, type->frame_hooks, type->trigger_hooks);
    remap.add_component(*c, fresh);
  }
  return copy;
}

}  // namespace engine
