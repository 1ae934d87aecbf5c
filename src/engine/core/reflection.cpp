/*
 * Finds component types, and the fields and operations they describe, by linear scans in
 * registration order: the first match wins and a miss gives null.
 */
#include "engine/core/reflection.h"

#include <nlohmann/json.hpp>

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

// Rules run in the order they were described; those after the first fault are not run.
std::optional<FieldFault> TypeInfo::first_fault(const Component& component) const {
  for (const ComponentRule<Component>& rule : rules) {
    if (std::optional<FieldFault> fault = rule(component)) return fault;
  }
  return std::nullopt;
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
  // Taken before the push, so it equals the entry's position: the first type gets 0.
  info->index = static_cast<uint32_t>(types_.size());
  // The vector holds pointers, so its growth moves no TypeInfo and references returned earlier
  // stay valid.
  types_.push_back(std::move(info));
  return *types_.back();
}

Json FieldInfo::read(const Component& component) const {
  Json out;
  read_into(component, out);
  return out;
}

}  // namespace engine
