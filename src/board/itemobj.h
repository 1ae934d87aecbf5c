#pragma once
// A trigger probe that notes whether something on layer 6 is inside it.
#include "platform/component.h"
#include "platform/reflection.h"

class itemobj : public platform::Component {
 public:
  static constexpr int kProbedLayer = 6;

  bool notplaced = false;

  static void describe(platform::Describe<itemobj>& d);

  void on_trigger_stay(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;
};
