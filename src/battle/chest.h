#pragma once
// The chest that stands by the board at the start of every build phase (the battle controller's
// `lockg`). Tapping it lays out the offers of the phase and takes it off the board; the reroll button
// appears with the offers, since there is nothing to reroll before.
#include "platform/component.h"
#include "platform/pointer_handler.h"
#include "platform/reflection.h"

class starter;

class chest : public platform::Component, public platform::PointerDownHandler {
 public:
  platform::Ref<::starter> starter;
  platform::ObjectRef reroll;

  static void describe(platform::Describe<chest>& d);

  void on_pointer_down() override { open(); }
  void open();
};
