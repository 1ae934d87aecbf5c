#pragma once
// A scripted player of the timed match, at a steady pace: each customer at the counter takes it the same
// time, its taps spread over that time and the serve at its end. Now and then one tap is a wrong food,
// which empties the tray, and the order is tapped again from its start. It taps the stations and the
// serve button through the counter's own operations, as the buttons do.
#include <cstdint>

#include "engine/core/random.h"

namespace engine {
class World;
}
namespace social {
class MatchCustomer;
class ServingCounter;
}  // namespace social

namespace game {

struct MatchPace {
  float seconds_per_customer = 6;
  int mistake_one_in = 10;  // one customer in this many gets a wrong food; 0 for none
};

class MatchPlayer {
 public:
  MatchPlayer(engine::World& world, MatchPace pace, uint64_t seed);

  // Acts on what is due by this frame's time; call once a frame.
  void play();

 private:
  struct Plan {
    const social::MatchCustomer* customer = nullptr;
    double started = 0;
    float gap = 0;      // between two taps, and from the last tap to the serve
    int wrong_at = -1;  // the tap that is a wrong food, or -1
    int taps_done = 0;
  };

  social::ServingCounter* own_counter() const;
  void plan_for(const social::MatchCustomer& who);
  void tap(social::ServingCounter& counter, const social::MatchCustomer& who);
  int wrong_food(const social::ServingCounter& counter, const social::MatchCustomer& who);

  engine::World& world_;
  MatchPace pace_;
  engine::Random random_;
  Plan plan_;
};

struct MatchResult {
  bool won = false;
  int ours = 0;   // customers the player served
  int total = 0;  // by both
};

// One timed match from the match scene's start to its end on the installed store, with the stakes of
// `stage` (1 and up) up and every station open, played at `pace`.
MatchResult play_match(int stage, MatchPace pace, uint64_t seed);

}  // namespace game
