/*
 * Decides the next press in a timed match from the live state of one counter and one timer, both
 * looked up once at construction. A finished match leads to the button on its end panel, a ready
 * order to the serve button, and otherwise the first unlit food of the front order picks a
 * station. The helpers use both pointers unchecked, so next_press tests in_match before it calls
 * them.
 */
#include "game/auto_player_match.h"

#include "engine/core/world.h"
#include "engine/draw/shape.h"
#include "engine/ui/button.h"
#include "game/auto_player_buttons.h"
#include "social/CountdownTimer.h"
#include "social/match_customer.h"
#include "social/serving_counter.h"

namespace game {

namespace {

bool shown(const engine::ObjectRef& object) {
  const engine::GameObject* o = object.get();
  return o && o->active_in_hierarchy();
}

}  // namespace

AutoPlayerMatch::AutoPlayerMatch(engine::World& world) : world_(world) {
  for (social::ServingCounter* counter : world.all_of_type<social::ServingCounter>()) {
    // Only a counter without a partner qualifies; if several do, the last one found is kept.
    if (!counter->partner) counter_ = counter;
  }
  std::vector<social::CountdownTimer*> timers = world.all_of_type<social::CountdownTimer>();
  timer_ = timers.empty() ? nullptr : timers.front();
}

bool AutoPlayerMatch::over() const { return timer_ && (shown(timer_->winpanel) || shown(timer_->losepanel)); }

bool AutoPlayerMatch::won() const { return timer_ && shown(timer_->winpanel); }

engine::Button* AutoPlayerMatch::next_press() const {
  if (!in_match()) return nullptr;
  if (over()) return continue_button();
  engine::Button* serve = counter_->servebutton.get();
  // A ready order whose serve button can't be pressed yet gives null; it doesn't fall through to
  // the stations.
  if (counter_->front_ready()) return serve && serve->clickable() ? serve : nullptr;
  return station_for_next_food();
}

engine::Button* AutoPlayerMatch::continue_button() const {
  // The win panel is taken whenever it shows, even if the lose panel shows too.
  engine::GameObject* panel = (won() ? timer_->winpanel : timer_->losepanel).get();
  return clickable_button_below(panel);
}

// A slot whose lit mark is hidden still waits for its food.
engine::Button* AutoPlayerMatch::station_for_next_food() const {
  const social::MatchCustomer* who = counter_->front();
  if (!who) return nullptr;
  // Bounded by both lists, so a food without a mark is never looked up.
  for (size_t slot = 0; slot < who->order.size() && slot < who->marks.size(); ++slot) {
    const engine::GameObject* mark = who->marks[slot].get() ? &who->marks[slot]->object() : nullptr;
    if (!mark || mark->active_self()) continue;
    const int kind = who->order[slot];
    // The food's kind is the station's index: kind 2 needs at least three stations. A kind out of
    // range ends the search with null, and later slots aren't tried.
    if (kind < 0 || kind >= static_cast<int>(counter_->stations.size())) return nullptr;
    engine::GameObject* station = counter_->stations[static_cast<size_t>(kind)].get();
    return clickable_button_below(station);
  }
  return nullptr;
}

}  // namespace game
