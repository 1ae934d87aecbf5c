/*
 * Draws a variant from the range between the first and last allowed numbers, preferring those in
 * the deck, and tells by the same range which levels offer a variant. The draw clamps the range to
 * the variants a piece has; the level queries know no piece and leave it unclamped. An empty
 * allowed list means variant 0 in both.
 */
#include "board/variant_choice.h"

#include <algorithm>

#include "engine/core/random.h"

namespace board {

namespace {

struct Bounds {
  int low;
  int high;
};

// The list must not be empty. Only its ends count: {4, 1, 9} gives 4 to 9, so 1 is left out.
Bounds bounds_of(const std::vector<int>& itemavail) {
  return {std::min(itemavail.front(), itemavail.back()), std::max(itemavail.front(), itemavail.back())};
}

bool holds(const std::vector<int>& deck, int variant) {
  return std::find(deck.begin(), deck.end(), variant) != deck.end();
}

}  // namespace

std::optional<int> choose_variant(const std::vector<int>& itemavail, const std::vector<int>& deck, int variant_count,
                                  engine::Random& random) {
  if (variant_count <= 0) return std::nullopt;
  if (itemavail.empty()) return 0;
  const int last = variant_count - 1;
  Bounds bounds = bounds_of(itemavail);
  // With 5 variants, bounds 3 to 7 become 3 to 4, and 6 to 8 become 4 to 4, so at least one
  // variant remains.
  bounds.low = std::clamp(bounds.low, 0, last);
  bounds.high = std::clamp(bounds.high, 0, last);
  std::vector<int> held;
  for (int variant = bounds.low; variant <= bounds.high; ++variant) {
    if (holds(deck, variant)) held.push_back(variant);
  }
  // The upper argument of range is exclusive, hence the + 1 here and the bare size below.
  if (held.empty()) return random.range(bounds.low, bounds.high + 1);
  return held[static_cast<size_t>(random.range(0, static_cast<int>(held.size())))];
}

std::optional<int> choose_variant(const std::vector<int>& itemavail, int variant_count, engine::Random& random) {
  return choose_variant(itemavail, {}, variant_count, random);
}

bool level_offers(const std::vector<int>& itemavail, int variant) {
  if (itemavail.empty()) return variant == 0;
  const Bounds bounds = bounds_of(itemavail);
  return variant >= bounds.low && variant <= bounds.high;
}

std::optional<int> first_level_offering(const std::vector<std::vector<int>>& levels, int variant) {
  for (size_t level = 0; level < levels.size(); ++level) {
    if (level_offers(levels[level], variant)) return static_cast<int>(level);
  }
  return std::nullopt;
}

}  // namespace board
