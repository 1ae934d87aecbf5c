/*
 * Makes up rival trophy counts and fits the player in among them. random_ranks draws the counts
 * and sorts them, player_place turns them into the player's place, and row_place_text numbers the
 * other rows around it. Randomness comes only from the generator passed in.
 */
#include "social/ranking.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/core/random.h"
#include "engine/core/saturating.h"

namespace social {

namespace {

constexpr int kLowTrophies = 100;
constexpr int kLowCountsEnd = 100;  // counts 0 to 99
constexpr int kBandBelow = 70;
constexpr int kCloseAbove = -2;
constexpr int kWideAbove = 4;
constexpr int kCloseChances = 7;  // in ten

// A whole number from `from` to `to`, both possible, near the ends of the int range too.
int draw_between(int64_t from, int64_t to, engine::Random& random) {
  // The + 1 is there because range leaves out its upper bound. From 130 to 198 the offset is 0 to
  // 68.
  int64_t offset = random.range(0, static_cast<int>(to - from + 1));
  return engine::saturate(from + offset);
}

int draw_count(int trophies, engine::Random& random) {
  if (trophies <= kLowTrophies) return random.range(0, kLowCountsEnd);
  // Widened because t + 4 could pass the int limit.
  int64_t t = trophies;
  int chance = random.range(0, 10);
  int64_t top = chance < kCloseChances ? t + kCloseAbove : t + kWideAbove;
  return draw_between(t - kBandBelow, top, random);
}

}  // namespace

std::vector<int> random_ranks(int trophies, int rows, engine::Random& random) {
  std::vector<int> ranks;
  for (int row = 0; row < rows; ++row) ranks.push_back(draw_count(trophies, random));
  std::sort(ranks.begin(), ranks.end(), std::greater<int>());
  return ranks;
}

int player_place(const std::vector<int>& sorted_ranks, int trophies) {
  auto above =
      std::count_if(sorted_ranks.begin(), sorted_ranks.end(), [trophies](int count) { return count > trophies; });
  return 1 + static_cast<int>(above);
}

std::string row_place_text(int row, int place) {
  // With place 3, rows 0 and 1 show #1 and #2, and row 2 shows #4.
  int shown = row + 1 < place ? row + 1 : row + 2;
  return "#" + std::to_string(shown);
}

}  // namespace social
