#pragma once
// The skill tree: a chain of nodes claimed one after another for keys. The chain runs from the end of
// `skills`: the first node to claim is the last element. The stored count of claimed nodes decides how
// every node looks.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace engine {
class Text;
}

namespace meta {

class skilltree : public engine::Component {
 public:
  progress::LevelLoader levelLoader;
  // Each node: child 1 the claimed highlight, the second-to-last child the claimed mark, the last child
  // the lock cover, a claim button and an animation controller with the state "scale".
  std::vector<engine::ObjectRef> skills;
  // Parallel to `skills`: the label that tells each node's reward.
  std::vector<engine::Ref<engine::Text>> rewards;

  static void describe(engine::Describe<skilltree>& d);

  void start() override;

  void updateskill();
  void claim(int i);

 private:
  engine::GameObject* node(int chain_index) const;
  void write_rewards();
};

}  // namespace meta
