#pragma once
// How an offer shows whether it can be bought now: greyed while the coins do not cover its price (a
// group's, for a member of a group) or while it is locked, a locked one with a lock mark besides.
// Pieces on the board are left to the power network's look.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/reflection_fwd.h"

namespace board {

class itemui;

class OfferLook : public engine::Component {
 public:
  // The objects whose shapes grey.
  std::vector<engine::ObjectRef> parts;
  engine::ObjectRef locked_mark;
  engine::Color grey{0.55f, 0.55f, 0.62f, 1};
  // The price turns this colour while the coins fall short of it.
  engine::Color short_of_coins{0.95f, 0.37f, 0.36f, 1};
  bool buyable = true;

  static void describe(engine::Describe<OfferLook>& d);

  // Each frame, since coins change through many hands (kills, cards, rerolls, purchases).
  void update() override;

 private:
  void show(bool affordable, bool locked);
  void colour_price(bool plain);
  int price(const itemui& piece) const;
  itemui* piece();

  // Its own piece, looked for until found: a component added later comes after it.
  engine::Ref<itemui> piece_;
  std::optional<bool> shown_locked_;
  std::optional<bool> shown_affordable_;
  std::optional<engine::Color> price_colour_;  // the label's own, kept while it shows the shortfall
};

}  // namespace board
