#pragma once
// A cross-cast from a component to an interface it may implement (a drawable, a pointer handler). The
// answer is kept for each class, so components of classes that do not implement it cost a lookup
// instead of a failed dynamic_cast.
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"

namespace engine {

template <class I>
class InterfaceCast {
 public:
  I* operator()(Component& component) {
    auto [known, fresh] = implements_.try_emplace(std::type_index(typeid(component)), false);
    if (fresh) known->second = dynamic_cast<I*>(&component) != nullptr;
    return known->second ? dynamic_cast<I*>(&component) : nullptr;
  }

 private:
  std::unordered_map<std::type_index, bool> implements_;
};

}  // namespace engine
