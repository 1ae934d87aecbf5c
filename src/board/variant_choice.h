#pragma once
// Which weapon variant an offer shows: a uniform draw between the first and last allowed variant
// numbers of the level, of those the player's deck holds, kept inside the variants a piece actually
// has. The menu's deck tells from the same rule at which level an item is first offered.
#include <optional>
#include <vector>

namespace engine {
class Random;
}

namespace board {

// The variant to activate, or none when the piece has no variant with a price. An empty allowed list
// offers the first variant; bounds given high to low are read low to high; bounds past the piece's
// variants are pulled in to its nearest one. Of the variants between the bounds, those in `deck` are
// drawn; where the deck holds none of them, all of them are. The lists themselves are never changed.
std::optional<int> choose_variant(const std::vector<int>& itemavail, const std::vector<int>& deck, int variant_count,
                                  engine::Random& random);
// The same without a deck: every variant between the bounds.
std::optional<int> choose_variant(const std::vector<int>& itemavail, int variant_count, engine::Random& random);

// Whether a level whose allowed list is `itemavail` offers `variant` (to a deck that holds it).
bool level_offers(const std::vector<int>& itemavail, int variant);
// The first of the levels, by index, that offers `variant`; none when no level does.
std::optional<int> first_level_offering(const std::vector<std::vector<int>>& levels, int variant);

}  // namespace board
