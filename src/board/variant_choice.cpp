#include "board/variant_choice.h"

#include <algorithm>

#include "engine/core/random.h"

namespace board {

std::optional<int> choose_variant(const std::vector<int>& itemavail, int variant_count, engine::Random& random) {
  if (variant_count <= 0) return std::nullopt;
  if (itemavail.empty()) return 0;
  int low = std::min(itemavail.front(), itemavail.back());
  int high = std::max(itemavail.front(), itemavail.back());
  int last = variant_count - 1;
  low = std::clamp(low, 0, last);
  high = std::clamp(high, 0, last);
  return random.range(low, high + 1);
}

}  // namespace board
