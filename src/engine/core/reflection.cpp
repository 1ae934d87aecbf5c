#include "engine/core/reflection.h"

#include "engine/core/quoting.h"
#include "engine/core/world.h"

namespace engine {

const FieldInfo* TypeInfo::field(const std::string& field_name) const {
  for (const FieldInfo& f : fields) {
    if (f.name == field_name) return &f;
  }
  return nullptr;
}

const OpInfo* TypeInfo::op(const std::string& op_name) const {
  for (const OpInfo& o : ops) {
    if (o.name == op_name) return &o;
  }
  return nullptr;
}

const OpInfo* TypeInfo::op_by_key(const OperationKey& key) const {
  for (const OpInfo& o : ops) {
    if (o.key == key) return &o;
  }
  return nullptr;
}

TypeRegistry& TypeRegistry::global() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
  for (const auto& t : types_) {
    if (t->name == name) return t.get();
  }
  return nullptr;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  for (const auto& t : types_) {
    if (t->type == type) return t.get();
  }
  return nullptr;
}

const TypeInfo& TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
  types_.push_back(std::move(info));
  return *types_.back();
}

namespace detail {

Json ref_to_json(const World* world, SlotId id, bool is_component) {
  if (!world) return nullptr;
  if (is_component) {
    Component* c = world->find_component(id);
    if (!c) return nullptr;
    return "@" + c->object().path() + "#" + c->type_name();
  }
  GameObject* o = world->find(id);
  if (!o) return nullptr;
  return "@" + o->path();
}

std::string describe_json(const Json& j) { return quote_json(j, 60); }

}  // namespace detail

}  // namespace engine
