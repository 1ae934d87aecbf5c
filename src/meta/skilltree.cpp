#include "meta/skilltree.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/reflection.h"
#include "engine/core/saturating.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "meta/menu.h"
#include "meta/scene_parts.h"
#include "progress/tree_rewards.h"

namespace meta {

namespace {

constexpr int kHighlight = 1;

engine::GameObject* last_child(engine::GameObject* node, int from_end) {
  return node ? node->child(node->child_count() - from_end) : nullptr;
}

}  // namespace

void skilltree::describe(engine::Describe<skilltree>& d) {
  d.field("skills", &skilltree::skills)
      .field("rewards", &skilltree::rewards)
      .op("updateskill", &skilltree::updateskill)
      .op("claim", &skilltree::claim);
}

void skilltree::start() {
  write_rewards();
  updateskill();
}

// The chain's j-th node gives the j-th reward of the tree; a node past the rewards tells none.
void skilltree::write_rewards() {
  const auto given = progress::tree_rewards();
  const int nodes = static_cast<int>(skills.size());
  for (int j = 0; j < nodes && j < static_cast<int>(given.size()); ++j) {
    const auto index = static_cast<size_t>(nodes - 1 - j);
    if (index < rewards.size()) meta::write(rewards[index], progress::tree_reward_text(given[static_cast<size_t>(j)]));
  }
}

// The j-th node of the chain, counted from the end of the list.
engine::GameObject* skilltree::node(int chain_index) const {
  const int index = static_cast<int>(skills.size()) - 1 - chain_index;
  if (chain_index < 0 || index < 0) return nullptr;
  return skills[static_cast<size_t>(index)].get();
}

// A count outside the chain (a damaged store, or every node claimed) marks what the chain holds and
// enables no button past its end.
void skilltree::updateskill() {
  levelLoader.Loadskillt();
  const int nodes = static_cast<int>(skills.size());
  const int claimed = std::clamp(levelLoader.skilltree, 0, nodes);
  for (int j = 0; j <= claimed && j < nodes; ++j) engine::show(last_child(node(j), 1), false);
  for (int j = 0; j < claimed; ++j) {
    engine::GameObject* claimed_node = node(j);
    engine::show(last_child(claimed_node, 2), true);
    engine::show(meta::child_of(claimed_node, kHighlight), true);
    meta::enable_button_in(claimed_node, false);
  }
  meta::enable_button_in(node(claimed), true);
  if (claimed >= 1) {
    if (engine::GameObject* last = node(claimed - 1)) {
      if (auto* animator = last->in_children<engine::Animator>(true)) animator->play("scale");
    }
  }
}

// A price below 0 would pay keys out.
void skilltree::claim(int i) {
  if (i < 0) return;
  {
    engine::PrefsTransaction purchase(engine::prefs());
    levelLoader.Loadkey();
    if (levelLoader.key < i) return;
    levelLoader.key = engine::saturating_sub(levelLoader.key, i);
    levelLoader.Savekey();
    levelLoader.Loadskillt();
    levelLoader.skilltree = engine::saturating_add(levelLoader.skilltree, 1);
    levelLoader.Saveskillt();
  }
  updateskill();
  if (auto* main = get<menu>()) main->updkey();
}

}  // namespace meta
