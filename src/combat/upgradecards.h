#pragma once
// The upgrade cards on the battle controller's object. For now it only finds the battle controller;
// counting kills and the card choice come later.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

class starter;

class upgradecards : public engine::Component {
 public:
  engine::Ref<::starter> starter;

  static void describe(engine::Describe<upgradecards>& d);

  void start() override;
};
