#pragma once
// The simulated partner at work: at random moments it fills the order at its own counter, one food
// after the other, and serves it, until the match is over.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"

namespace social {

class CountdownTimer;
class ServingCounter;

class PartnerServing : public engine::Component {
 public:
  engine::Ref<ServingCounter> counter;
  engine::Ref<CountdownTimer> timer;
  float fastest = 5;    // seconds between two customers, at least
  float slowest = 9;    // and at most
  float tapgap = 0.4f;  // seconds between two foods of an order

  static void describe(engine::Describe<PartnerServing>& d);

  void start() override;

  engine::Routine work();

 private:
  bool match_over() const;
};

}  // namespace social
