#pragma once
// The skill upgrade screen: three skills bought in levels for keys, each level one key dearer than the
// last. Only five levels show as pips; the levels themselves have no cap.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace engine {
class Text;
}

namespace meta {

class skillupg : public engine::Component {
 public:
  static constexpr int kPips = 5;

  progress::LevelLoader levelLoader;
  // Per skill 1 to 3: the price label, the pips (the first five children of each), and the label
  // of its effect now and at the next level.
  std::vector<engine::Ref<engine::Text>> money;
  std::vector<engine::ObjectRef> level;
  std::vector<engine::Ref<engine::Text>> about;

  static void describe(engine::Describe<skillupg>& d);

  void start() override;

  void checkmoney();
  void upgrade1();
  void upgrade2();
  void upgrade3();

 private:
  void upgrade(int skill);
  void show_skill(int skill);
};

}  // namespace meta
