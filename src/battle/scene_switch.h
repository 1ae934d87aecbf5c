#pragma once
// Opens another scene by build index when its operation is called; a button binds it (the stand-in
// menu's play button opens the battle).
#include "engine/core/component.h"
#include "engine/core/reflection.h"

class SceneSwitch : public engine::Component {
 public:
  int build_index = 1;

  static void describe(engine::Describe<SceneSwitch>& d);

  // At the end of this frame.
  void open();
};
