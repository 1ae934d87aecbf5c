#pragma once
// The root of one level's board: its cells are the children. It names the cell that the battle's core
// piece stands on, since one set of core pieces serves every layout of the battle scene.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace board {
class tile;
}  // namespace board

namespace battle {

class LevelLayout : public engine::Component {
 public:
  engine::Ref<board::tile> core;

  static void describe(engine::Describe<LevelLayout>& d);

  // Every cell of the layout, in hierarchy order.
  std::vector<board::tile*> cells() const;
};

}  // namespace battle
