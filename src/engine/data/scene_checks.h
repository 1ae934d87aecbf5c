#pragma once
// The checks a world runs over every scene it loads, beyond what the loader itself tests (for example
// that board links are mutual). They belong to the world: a test that loads with other checks, or
// none, leaves every other world as it was.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class GameObject;
class World;

// Throws DataError with a message naming what is wrong.
using SceneCheck = std::function<void(World&, const std::vector<GameObject*>& roots)>;

class SceneChecks final : public Service {
 public:
  explicit SceneChecks(World& /*world*/) {}

  void add(SceneCheck check) { checks_.push_back(std::move(check)); }
  void clear() { checks_.clear(); }
  const std::vector<SceneCheck>& all() const { return checks_; }
  // Whether both run the same plain functions in the same order, so that a scene that passed the one
  // passes the other. Checks of any other kind are never taken for the same.
  bool same_as(const SceneChecks& other) const {
    using Plain = void (*)(World&, const std::vector<GameObject*>&);
    if (checks_.size() != other.checks_.size()) return false;
    for (size_t i = 0; i < checks_.size(); ++i) {
      const Plain* mine = checks_[i].target<Plain>();
      const Plain* theirs = other.checks_[i].target<Plain>();
      if (!mine || !theirs || *mine != *theirs) return false;
    }
    return true;
  }

 private:
  std::vector<SceneCheck> checks_;
};

}  // namespace engine
