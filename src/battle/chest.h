#pragma once
// The chest that stands by the board at the start of every build phase (the battle controller's
// `lockg`). Tapping it lays out the offers of the phase and takes it off the board; the reroll button
// appears with the offers, since there is nothing to reroll before.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/input/pointer_handler.h"

namespace battle {

class starter;

class chest : public engine::Component, public engine::PointerDownHandler {
 public:
  engine::Ref<battle::starter> starter;
  engine::ObjectRef reroll;

  static void describe(engine::Describe<chest>& d);

  void on_pointer_down() override { open(); }
  void open();
};

}  // namespace battle
