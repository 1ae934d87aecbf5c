#pragma once
// Every component type describes its fields and operations once; the description serves the scene
// loader, template copies, UI bindings, the sim's call/set/expect/dump, and tests.
//
//   void starter::describe(engine::Describe<starter>& d) {
//     d.field("basehp", &starter::basehp).op("fight", &starter::fight).op("addcoin", &starter::addcoin);
//   }
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/field_checks.h"
#include "engine/core/field_traits.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/trigger_hooks.h"

namespace engine {

class Component;

struct FieldInfo {
  std::string name;
  std::string kind;  // "int", "float", "list<ref>", ... for dumps and messages
  Callback<void(const Component&, Json& out)> read_into;
  Callback<void(Component&, const Json&, RefReader&)> write;
  Callback<void(const Component& from, Component& to, const RefRemap&)> copy;

  Json read(const Component& component) const;
};

// Member function pointers compared by their bytes: enough to find the name of a non-virtual operation.
using OperationKey = std::array<unsigned char, 2 * sizeof(void*)>;

struct OpInfo {
  std::string name;
  bool takes_int = false;
  Callback<void(Component&, int)> call;
  OperationKey key{};
};

struct TypeInfo {
  std::string name;
  uint32_t index = 0;  // its place in its registry
  std::type_index type = typeid(void);
  Callback<std::unique_ptr<Component>()> create;
  uint8_t frame_hooks = kUpdateHook | kFixedUpdateHook;
  uint8_t trigger_hooks = kAllTriggerHooks;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::vector<ComponentRule<Component>> rules;
  // Whether its components are each class asked about, by cast_slot (see component_cast.h).
  static constexpr int8_t kNotAsked = -1;
  mutable std::vector<int8_t> is_a;

  const FieldInfo* field(const std::string& field_name) const;
  const OpInfo* op(const std::string& op_name) const;
  const OpInfo* op_by_key(const OperationKey& key) const;
  // The first rule the component breaks, or nothing.
  std::optional<FieldFault> first_fault(const Component& component) const;
};

template <class M>
OperationKey operation_key(M member) {
  static_assert(sizeof(M) <= sizeof(OperationKey));
  OperationKey key{};
  std::memcpy(key.data(), &member, sizeof(M));
  return key;
}

template <class T>
class Describe {
 public:
  explicit Describe(TypeInfo& info) : info_(info) {}

  // `Owner` is T or one of its bases, so a type can describe the fields it inherits.
  template <class M, class Owner>
  Describe& field(const char* name, M Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    using Traits = FieldTraits<M>;
    info_.fields.push_back(
        FieldInfo{name, Traits::kind(),
                  [member](const Component& c, Json& out) { Traits::to_json(static_cast<const T&>(c).*member, out); },
                  [member](Component& c, const Json& j, RefReader& refs) {
                    Traits::from_json(static_cast<T&>(c).*member, j, refs);
                  },
                  [member](const Component& from, Component& to, const RefRemap& remap) {
                    Traits::copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, remap);
                  }});
    return *this;
  }

  // A field that refuses some values of its kind: the value is read aside, checked, then written.
  template <class M, class Owner>
  Describe& field(const char* name, M Owner::*member, FieldCheck<M> check) {
    field(name, member);
    info_.fields.back().write = [member, check](Component& c, const Json& j, RefReader& refs) {
      M value = static_cast<T&>(c).*member;
      FieldTraits<M>::from_json(value, j, refs);
      if (std::string why = check(value); !why.empty()) throw DataError(why + ", got " + detail::describe_json(j));
      static_cast<T&>(c).*member = value;
    };
    return *this;
  }

  // A rule over the whole component, checked when a scene or template file has been read.
  // `check` takes the component (or a base of it) and answers an std::optional<FieldFault>.
  template <class Rule>
  Describe& rule(Rule check) {
    info_.rules.push_back([check](const Component& c) { return check(static_cast<const T&>(c)); });
    return *this;
  }

  template <class Owner>
  Describe& op(const char* name, void (Owner::*fn)()) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.ops.push_back(
        OpInfo{name, false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }, operation_key(fn)});
    return *this;
  }

  template <class Owner>
  Describe& op(const char* name, void (Owner::*fn)(int)) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.ops.push_back(
        OpInfo{name, true, [fn](Component& c, int arg) { (static_cast<T&>(c).*fn)(arg); }, operation_key(fn)});
    return *this;
  }

 private:
  TypeInfo& info_;
};

// Every component type by its given name; registering twice is harmless. The game registers into the
// global registry; a test may give its worlds one of their own.
class TypeRegistry {
 public:
  static TypeRegistry& global();

  template <class T>
  const TypeInfo& add(const std::string& name) {
    if (const TypeInfo* existing = find(name)) return *existing;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = typeid(T);
    info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info->frame_hooks = frame_hooks_of<T>();
    info->trigger_hooks = trigger_hooks_of<T>();
    Describe<T> d(*info);
    d.field("enabled", &T::enabled);
    T::describe(d);
    return insert(std::move(info));
  }

  const TypeInfo* find(const std::string& name) const;
  const TypeInfo* find(std::type_index type) const;
  const std::vector<std::unique_ptr<TypeInfo>>& all() const { return types_; }

 private:
  const TypeInfo& insert(std::unique_ptr<TypeInfo> info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
};

}  // namespace engine
