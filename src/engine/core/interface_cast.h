#pragma once
// A cross-cast from a component to an interface it may implement (a drawable, a pointer handler). The
// answer is kept for each class, by its registered type where it has one, so components of classes that
// do not implement it cost an index instead of a failed dynamic_cast or a hash of the class's name.
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace engine {

template <class I>
class InterfaceCast {
 public:
  I* operator()(Component& component) { return implements(component) ? dynamic_cast<I*>(&component) : nullptr; }

 private:
  struct Verdict {
    const TypeInfo* type = nullptr;
    bool implements = false;
  };

  bool implements(Component& component) {
    const TypeInfo* type = component.type();
    if (!type) {
      auto [known, fresh] = unregistered_.try_emplace(std::type_index(typeid(component)), false);
      if (fresh) known->second = dynamic_cast<I*>(&component) != nullptr;
      return known->second;
    }
    if (registered_.size() <= type->index) registered_.resize(type->index + 1);
    // Types of another registry may share the index: the verdict names its type.
    Verdict& verdict = registered_[type->index];
    if (verdict.type != type) verdict = {type, dynamic_cast<I*>(&component) != nullptr};
    return verdict.implements;
  }

  std::vector<Verdict> registered_;  // by TypeInfo::index
  std::unordered_map<std::type_index, bool> unregistered_;
};

}  // namespace engine
