#pragma once
// The simulated partner at work: at random moments it fills the order at its own counter, one food
// after the other, and serves it, until the match is over. It works at an engaged person's pace, a
// little faster at each stage above the first (the stage whose stakes are up).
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
  float fastest = 5;      // seconds between two customers at the first stage, at least
  float slowest = 9;      // and at most
  float tapgap = 0.4f;    // seconds between two foods of an order
  float stagefaster = 0;  // seconds taken off both bounds at each stage above the first

  // The bounds of the wait before the next customer at `stage` (1 and up), never below zero.
  float fastest_at(int stage) const;
  float slowest_at(int stage) const;

  static void describe(engine::Describe<PartnerServing>& d);

  void start() override;

  engine::Routine work();

 private:
  bool match_over() const;

  int stage_ = 1;
};

}  // namespace social
