// Set-up of a board piece: the core piece claims its cell; an offer picks its weapon variant and price
// and grows into view.
#include <algorithm>
#include <string>

#include "board/direction.h"
#include "board/itemui.h"
#include "board/tags.h"
#include "board/tile.h"
#include "board/variant_choice.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "progress/tutorial_step.h"

namespace {

void write_price(engine::Text* label, int price) {
  if (label) label->set_text(std::to_string(price));
}

}  // namespace

void itemui::checkall() {
  hooked_ = true;
  if (propel) {
    // The core has no price and does not grow, so it leaves before any offer set-up.
    claim_cell();
    return;
  }
  engine::GameObject* parent = object().parent();
  if (parent && parent->tag == board::kGroupTag) {
    setprice1();
  } else {
    setprice();
  }
  start_routine(scaleup());
}

void itemui::claim_cell() {
  ::tile* cell = tile.get();
  // A core piece without a cell is left unrecorded rather than treated as an error.
  if (!cell) return;
  cell->itemui = this;
  cell->filled = true;
}

void itemui::choose_variant() {
  static const std::vector<int> kNothingAllowed;
  board::OfferVariants* generator = wavegen.get();
  const std::vector<int>& allowed = generator ? generator->allowed_variants() : kNothingAllowed;
  // The shorter list sets the limit, so one index can be used for both the object and its price.
  int priced = static_cast<int>(std::min(items.size(), itemsprice.size()));
  std::optional<int> variant = board::choose_variant(allowed, priced, world().random());
  if (!variant) return;
  if (engine::GameObject* chosen = items[*variant].get()) chosen->set_active(true);
  pricenum = itemsprice[*variant];
}

void itemui::setprice() {
  levelLoader.Loadtut();
  choose_variant();
  write_price(pricetext.get(), pricenum);
  // The tutorial lays out its own connectors until its last placement step.
  if (levelLoader.tut < progress::kTutorialLastPlacement) return;
  // One of the connectors is switched on at random; branches must hold a slot for each direction
  // this can give.
  int direction = world().random().range(0, board::kDirectionCount);
  if (engine::GameObject* branch = branches[direction].get()) branch->set_active(true);
}

void itemui::setprice1() {
  // Unlike setprice, this neither writes a label nor adds a connector; the label waits for the
  // group's sum.
  choose_variant();
  totalprice = pricenum;
  invoke(&itemui::checkprice, kPriceDelay);
}

void itemui::checkprice() {
  engine::GameObject* parent = object().parent();
  // Sibling index 0 marks the member whose label shows the sum.
  if (!parent || object().sibling_index() != 0) return;
  int sum = 0;
  for (itemui* member : parent->all_in_children<itemui>()) sum += member->totalprice;
  write_price(pricetext.get(), sum);
  totalprice = sum;
}

engine::Routine itemui::scaleup() {
  for (;;) {
    // A reference, so assigning to it below resizes the piece itself.
    engine::Vec3& scale = transform().local_scale;
    engine::Vec3 gap = fullscale - scale;
    // The squared length avoids a root, and the early return also keeps the division below from
    // meeting a zero distance.
    if (gap.length_squared() < 1e-10f) co_return;
    float distance = gap.length();
    float step = std::min(kPopInSpeed * world().delta_time(), distance);
    // When the step equals the distance the fraction is 1 and the scale lands on fullscale; the
    // next pass then ends the routine.
    scale = scale + gap * (step / distance);
    co_await engine::next_frame();
  }
}
