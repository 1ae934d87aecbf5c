#include "game/match_player.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/game.h"
#include "progress/match_settlement.h"
#include "social/CountdownTimer.h"
#include "social/match_customer.h"
#include "social/serving_counter.h"

namespace game {

namespace {

// A level past the first matches, where every station is open from the start.
constexpr int kLevelWithEveryStation = 5;
// Longer than a match: one that does not end by then is counted as it stands.
constexpr double kLongestMatch = 200;

}  // namespace

MatchPlayer::MatchPlayer(engine::World& world, MatchPace pace, uint64_t seed)
    : world_(world), pace_(pace), random_(seed) {}

social::ServingCounter* MatchPlayer::own_counter() const {
  for (social::ServingCounter* counter : world_.all_of_type<social::ServingCounter>()) {
    if (!counter->partner) return counter;
  }
  return nullptr;
}

void MatchPlayer::play() {
  social::ServingCounter* counter = own_counter();
  const social::MatchCustomer* who = counter ? counter->front() : nullptr;
  if (!who || who->order.empty()) return;
  if (who != plan_.customer) plan_for(*who);
  const int taps = static_cast<int>(who->order.size()) + (plan_.wrong_at >= 0 ? plan_.wrong_at + 1 : 0);
  const double due = plan_.started + static_cast<double>(plan_.gap) * (plan_.taps_done + 1);
  if (world_.time() < due) return;
  if (plan_.taps_done < taps) {
    tap(*counter, *who);
  } else if (counter->front_ready()) {
    counter->serve();
  } else {
    // The tray did not come out as planned: the order is tapped again, without a mistake.
    plan_for(*who);
    plan_.wrong_at = -1;
  }
}

// The taps of a customer and the serve share the customer's time evenly; a wrong food is extra taps
// at the same rhythm: those made before it, it, and the order again.
void MatchPlayer::plan_for(const social::MatchCustomer& who) {
  plan_ = Plan{&who, world_.time()};
  const int foods = static_cast<int>(who.order.size());
  plan_.gap = pace_.seconds_per_customer / static_cast<float>(foods + 1);
  if (pace_.mistake_one_in > 0 && random_.range(0, pace_.mistake_one_in) == 0) {
    plan_.wrong_at = random_.range(0, foods);
  }
}

void MatchPlayer::tap(social::ServingCounter& counter, const social::MatchCustomer& who) {
  const int foods = static_cast<int>(who.order.size());
  const int tap = plan_.taps_done++;
  if (tap == plan_.wrong_at) {
    counter.food(wrong_food(counter, who));
    return;
  }
  // After the wrong food the order is tapped again from its first food.
  const int slot = plan_.wrong_at >= 0 && tap > plan_.wrong_at ? tap - plan_.wrong_at - 1 : tap;
  counter.food(who.order[static_cast<size_t>(std::min(slot, foods - 1))]);
}

// A kind the order does not ask for; with every open kind in the order, one food more than it asks for.
int MatchPlayer::wrong_food(const social::ServingCounter& counter, const social::MatchCustomer& who) {
  std::vector<int> others;
  for (int kind : counter.open_kinds()) {
    if (std::find(who.order.begin(), who.order.end(), kind) == who.order.end()) others.push_back(kind);
  }
  if (others.empty()) return -1;
  return others[static_cast<size_t>(random_.range(0, static_cast<int>(others.size())))];
}

MatchResult play_match(int stage, MatchPace pace, uint64_t seed) {
  engine::PreferenceStore& store = engine::prefs();
  store.set_int("level", kLevelWithEveryStation);
  progress::LevelLoader stakes;
  progress::put_at_stake(stakes, stage, {});
  engine::World world(seed);
  boot(world, kTimedMatchScene);
  MatchPlayer player(world, pace, seed);
  std::vector<social::CountdownTimer*> timers = world.all_of_type<social::CountdownTimer>();
  social::CountdownTimer* timer = timers.empty() ? nullptr : timers.front();
  while (timer && !timer->finish && world.time() < kLongestMatch) {
    player.play();
    world.step();
  }
  if (!timer) return {};
  return {timer->share() >= social::CountdownTimer::kWinningShare, timer->ourcstm, timer->total};
}

}  // namespace game
