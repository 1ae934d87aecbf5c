#pragma once
// The wave generator: it holds the battle's coin balance and the weapon variants that offers may show,
// and counts the waves it is asked to start.
#include <vector>

#include "board/offer_variants.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

class wavegen : public engine::Component, public board::OfferVariants {
 public:
  int coinstart = 0;
  std::vector<int> itemavail;
  int totalwaves = 1;
  int wavecounter = 0;
  engine::ObjectRef wavepos;
  int checkwave_calls = 0;

  static void describe(engine::Describe<wavegen>& d);

  void checkwave();

  const std::vector<int>& allowed_variants() const override { return itemavail; }
};
