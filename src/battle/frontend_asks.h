#pragma once
// The battle's buttons for what the frontend does: save the battle's replay, open one, hand play to
// the auto-player and take it back. The game only asks; the window and the page answer.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace battle {

class FrontendAsks : public engine::Component {
 public:
  static void describe(engine::Describe<FrontendAsks>& d);

  void savereplay();
  void openreplay();
  void autoplayer();
};

}  // namespace battle
