#pragma once
// Opens another scene by build index when its operation is called, which a button may bind, or at once
// when it starts: the stand-in menu reopens the battle, the next level's after a victory.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace battle {

class SceneSwitch : public engine::Component {
 public:
  int build_index = 1;
  bool open_at_start = false;

  static void describe(engine::Describe<SceneSwitch>& d);

  void start() override;
  // At the end of this frame.
  void open();
};

}  // namespace battle
