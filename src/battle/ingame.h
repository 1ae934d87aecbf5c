#pragma once
// The battle HUD under the main camera: it counts the outcomes and warnings it is asked to show.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

class ingame : public engine::Component {
 public:
  int loseon_calls = 0;
  int winon_calls = 0;
  int warncoin_calls = 0;

  static void describe(engine::Describe<ingame>& d);

  void loseon();
  void winon();
  void warncoin();
};
