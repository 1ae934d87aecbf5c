#pragma once
// The deck upgrade screen: item upgrades for gems. Each raises the item's level, which the battle turns
// into projectile damage, and makes the next upgrade of that item a fifth dearer.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace engine {
class Text;
}

namespace meta {

class deckupg : public engine::Component {
 public:
  progress::LevelLoader levelLoader;
  // Index k belongs to item number k + 1.
  std::vector<engine::Ref<engine::Text>> money;
  std::vector<engine::Ref<engine::Text>> level;
  std::vector<engine::Ref<engine::Text>> dmgpercent;
  engine::ObjectRef uparrow;

  static void describe(engine::Describe<deckupg>& d);

  void start() override;

  void checkmoney();
  void upgrade1(int num);

  // The price after `price`: a fifth more, in single precision, truncated.
  static int next_price(int price);
};

}  // namespace meta
