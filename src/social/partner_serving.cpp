/*
 * Drives the partner's ServingCounter from a routine that start launches. Each round waits a
 * random time, reads the front customer's order, taps its foods one by one through food, and then
 * calls serve. The stage is read once at start, so the pace holds for the whole match.
 */
#include "social/partner_serving.h"

#include <algorithm>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "progress/match_settlement.h"
#include "social/CountdownTimer.h"
#include "social/match_customer.h"
#include "social/serving_counter.h"

namespace social {

void PartnerServing::describe(engine::Describe<PartnerServing>& d) {
  d.field("counter", &PartnerServing::counter)
      .field("timer", &PartnerServing::timer)
      .field("fastest", &PartnerServing::fastest, engine::not_negative())
      .field("slowest", &PartnerServing::slowest)
      .rule(engine::not_below("slowest", &PartnerServing::slowest, "fastest", &PartnerServing::fastest))
      .field("tapgap", &PartnerServing::tapgap, engine::not_negative())
      .field("stagefaster", &PartnerServing::stagefaster, engine::not_negative());
}

// A match opened without a stake (straight from the command line) plays at the first stage's pace.
void PartnerServing::start() {
  stage_ = std::max(1, progress::live_stake_stage());
  start_routine(work());
}

float PartnerServing::fastest_at(int stage) const {
  // Stage 3 with fastest 5 and stagefaster 0.5 gives 5 - 0.5 * 2 = 4.
  return std::max(0.0f, fastest - stagefaster * static_cast<float>(std::max(0, stage - 1)));
}

float PartnerServing::slowest_at(int stage) const {
  // Kept at or above fastest_at, so the random range in work does not get reversed bounds.
  return std::max(fastest_at(stage), slowest - stagefaster * static_cast<float>(std::max(0, stage - 1)));
}

bool PartnerServing::match_over() const {
  const CountdownTimer* match = timer.get();
  // A missing timer counts as over, which ends the routine; ServingCounter takes it the other way.
  return !match || match->finish;
}

engine::Routine PartnerServing::work() {
  while (!match_over()) {
    co_await engine::wait_seconds(world().random().range(fastest_at(stage_), slowest_at(stage_)));
    ServingCounter* own = counter.get();
    const MatchCustomer* who = own ? own->front() : nullptr;
    if (!who) continue;
    // A copy, because the customer may be gone or changed after a wait; counter is fetched anew
    // for the same reason.
    std::vector<int> order = who->order;
    for (int kind : order) {
      if (ServingCounter* still = counter.get()) still->food(kind);
      co_await engine::wait_seconds(tapgap);
    }
    if (ServingCounter* still = counter.get()) still->serve();
  }
}

}  // namespace social
