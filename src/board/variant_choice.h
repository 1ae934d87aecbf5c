#pragma once
// Which weapon variant an offer shows: a uniform draw between the first and last allowed variant
// numbers, kept inside the variants a piece actually has.
#include <optional>
#include <vector>

namespace engine {
class Random;
}

namespace board {

// The variant to activate, or none when the piece has no variant with a price. An empty allowed list
// offers the first variant; bounds given high to low are read low to high; bounds past the piece's
// variants are pulled in to its nearest one. The allowed list itself is never changed.
std::optional<int> choose_variant(const std::vector<int>& itemavail, int variant_count, engine::Random& random);

}  // namespace board
