#pragma once
// Where an offered piece learns which weapon variants it may show: the battle's wave generator, which
// knows the level's allowed variants and the player's deck.
#include <vector>

namespace board {

class OfferVariants {
 public:
  virtual ~OfferVariants() = default;

  // The allowed variant numbers (`itemavail`); a piece draws between the first and the last.
  virtual const std::vector<int>& allowed_variants() const = 0;
  // The items of the player's deck; offers show the allowed variants it holds (board/variant_choice.h).
  virtual const std::vector<int>& deck_items() const = 0;
};

}  // namespace board
