#pragma once
// The upgrade cards on the battle controller's object: the battle they serve.
#include "board/interface_ref.h"
#include "combat/combat_host.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

class upgradecards : public engine::Component {
 public:
  board::InterfaceRef<combat::CombatHost> starter;

  static void describe(engine::Describe<upgradecards>& d);

  void start() override;
};
