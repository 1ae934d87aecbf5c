#pragma once
// Where an offered piece learns which weapon variants it may show: the battle's wave generator.
#include <vector>

namespace board {

class OfferVariants {
 public:
  virtual ~OfferVariants() = default;

  // The allowed variant numbers (`itemavail`); a piece draws between the first and the last.
  virtual const std::vector<int>& allowed_variants() const = 0;
};

}  // namespace board
