#pragma once
// The match table: a scripted player plays seeded timed matches at each stage and at a few paces, and
// the outcomes are summed up. Each match runs on a fresh memory store.
#include <cstdint>
#include <string>
#include <vector>

namespace driver {

struct MatchBalance {
  int stage = 1;
  float seconds_per_customer = 6;
  int mistake_one_in = 10;
  int runs = 0;
  int wins = 0;
  double ours = 0;    // the mean customers served by the player
  double theirs = 0;  // and by the partner
};

// Stages 1 to 4, each at 4.5, 6 and 8 seconds a customer with one mistake in ten; match k with seed + k.
std::vector<MatchBalance> match_table(int runs, uint64_t seed);
std::string match_text(const std::vector<MatchBalance>& table);

}  // namespace driver
