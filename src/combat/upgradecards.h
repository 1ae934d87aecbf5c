#pragma once
// The upgrade cards on the battle controller's object. For now it only finds the battle controller;
// counting kills and the card choice come later.
#include "platform/component.h"
#include "platform/reflection.h"

class starter;

class upgradecards : public platform::Component {
 public:
  platform::Ref<::starter> starter;

  static void describe(platform::Describe<upgradecards>& d);

  void start() override;
};
