/*
 * Runs a board piece from set-up to its part in the power network. After a short delay checkall
 * either claims a cell for the core piece or picks a weapon variant and price for an offer and
 * starts its growth. Pointer presses are passed to the controller, which does the carrying. The
 * network methods mostly forward to free functions, while this class keeps the timing of the
 * delayed steps and answers which connectors and neighbours a piece has.
 */
#include "board/itemui.h"

#include <algorithm>
#include <string>

#include "board/direction.h"
#include "board/mover.h"
#include "board/power_network.h"
#include "board/tags.h"
#include "board/tile.h"
#include "board/variant_choice.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "progress/tutorial_step.h"

namespace board {

namespace {

void write_price(engine::Text* label, int price) {
  if (label) label->set_text(std::to_string(price));
}

}  // namespace

void itemui::describe(engine::Describe<itemui>& d) {
  d.field("fullscale", &itemui::fullscale)
      .field("mover", &itemui::mover)
      .field("wavegen", &itemui::wavegen)
      .field("mainpropel", &itemui::mainpropel)
      .field("tile", &itemui::tile)
      .field("propel", &itemui::propel)
      .field("done", &itemui::done)
      .field("done1", &itemui::done1)
      .field("branches", &itemui::branches)
      .field("placed", &itemui::placed)
      .field("joinp", &itemui::joinp)
      .field("items", &itemui::items)
      .field("itemsprice", &itemui::itemsprice, engine::each(engine::at_least(0)))
      .field("totalprice", &itemui::totalprice)
      .field("pricetext", &itemui::pricetext)
      .field("pricenum", &itemui::pricenum)
      .field("no", &itemui::no)
      .field("levels", &itemui::levels)
      .op("checkall", &itemui::checkall)
      .op("setprice", &itemui::setprice)
      .op("setprice1", &itemui::setprice1)
      .op("checkprice", &itemui::checkprice)
      .op("oncard", &itemui::oncard)
      .op("donefalse", &itemui::donefalse)
      .op("checkrun", &itemui::checkrun)
      .op("checkrundelay", &itemui::checkrundelay)
      .op("railoff", &itemui::railoff)
      .op("checkattack", &itemui::checkattack)
      .op("checkattackdelay", &itemui::checkattackdelay)
      .op("checkbranch", &itemui::checkbranch);
}

void itemui::start() { invoke(&itemui::checkall, kSetupDelay); }

void itemui::on_pointer_down() {
  if (hooked_) oncard();
}

// --- set-up and prices: the core piece claims its cell; an offer picks its weapon variant and price
// and grows into view.

void itemui::checkall() {
  hooked_ = true;
  if (propel) {
    claim_cell();
    return;
  }
  // Members of a group share one price label, so they take a different pricing path from a lone
  // offer.
  engine::GameObject* parent = object().parent();
  if (parent && parent->tag == board::kGroupTag) {
    setprice1();
  } else {
    setprice();
  }
  start_routine(scaleup());
}

void itemui::claim_cell() {
  board::tile* cell = tile.get();
  if (!cell) return;
  // The piece already knows its cell; this writes the link back. Without the filled mark a drop
  // would treat the core's cell as free.
  cell->itemui = this;
  cell->filled = true;
}

void itemui::choose_variant() {
  // Static, so the references below stay valid when there is no generator to supply the lists.
  static const std::vector<int> kNothing;
  board::OfferVariants* generator = wavegen.get();
  const std::vector<int>& allowed = generator ? generator->allowed_variants() : kNothing;
  const std::vector<int>& deck = generator ? generator->deck_items() : kNothing;
  // Only indexes present in both lists count: 5 items with 4 prices give 4, so indexes 0 to 3 can
  // be offered.
  int priced = static_cast<int>(std::min(items.size(), itemsprice.size()));
  std::optional<int> variant = board::choose_variant(allowed, deck, priced, world().random());
  // With no variant to offer, pricenum keeps the value it had.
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
  int direction = world().random().range(0, board::kDirectionCount);
  if (engine::GameObject* branch = branches[direction].get()) branch->set_active(true);
}

void itemui::setprice1() {
  choose_variant();
  // Starts as the member's own price, which the first member adds up once the delay has given the
  // others time to set theirs.
  totalprice = pricenum;
  invoke(&itemui::checkprice, kPriceDelay);
}

void itemui::checkprice() {
  engine::GameObject* parent = object().parent();
  // The group's first child alone does the sum; the others keep their own price in totalprice.
  if (!parent || object().sibling_index() != 0) return;
  int sum = 0;
  // Members at 10, 20 and 30 give the leader 60. The leader's totalprice is both read and
  // overwritten, so this must run once per pricing: a second run would give 110.
  for (itemui* member : parent->all_in_children<itemui>()) sum += member->totalprice;
  write_price(pricetext.get(), sum);
  totalprice = sum;
}

engine::Routine itemui::scaleup() {
  for (;;) {
    engine::Vec3 scale = transform().local_scale();
    engine::Vec3 gap = fullscale - scale;
    if (gap.length_squared() < 1e-10f) co_return;
    float distance = gap.length();
    float step = std::min(kPopInSpeed * world().delta_time(), distance);
    // Moves at a fixed speed and never overshoots. At 0.02 s a frame the step is 0.3; growing from
    // zero to (1, 1, 1) is a distance of about 1.73, so it takes six frames, the last one cut to
    // the remaining gap.
    transform().set_local_scale(scale + gap * (step / distance));
    co_await engine::next_frame();
  }
}

void itemui::oncard() {
  // A locked piece ignores presses; the controller sets this flag on the piece merged during the
  // tutorial.
  if (no) return;
  if (board::mover* controller = mover.get()) controller->oncard(object());
}

board::Weapon* itemui::weapon() const { return in_children<board::Weapon>(); }

engine::GameObject* itemui::pricetag() const {
  engine::Text* label = pricetext.get();
  return label ? label->object().parent() : nullptr;
}

bool itemui::has_branch(int direction) const {
  if (direction < 0 || direction >= board::kDirectionCount) return false;
  // A connector counts when its own object is switched on, which is how set-up grants one.
  engine::GameObject* branch = branches[direction].get();
  return branch && branch->active_self();
}

itemui* itemui::neighbour(int direction) const {
  board::tile* cell = tile.get();
  board::tile* next = cell ? cell->neighbour(direction) : nullptr;
  itemui* piece = next ? next->occupant() : nullptr;
  // A piece without a cell, a missing neighbouring cell and an empty one all end as null, so
  // callers need a single test.
  return piece && !piece->propel && piece != this ? piece : nullptr;
}

void itemui::donefalse() { board::restart_rail_walk(*this); }
void itemui::checkrun() { board::rail_walk_step(*this); }
void itemui::checkrundelay() { invoke(&itemui::checkrun, kRailStep); }
void itemui::railoff() { board::unlight_rails(*this); }
void itemui::checkattack() { board::attack_walk_step(*this); }

// Every step re-arms the neighbour it came from, so a ring of linked pieces would multiply its pending
// steps each second. A step already waiting is due sooner than a new one would be, so dropping the new
// one keeps every first arrival.
void itemui::checkattackdelay() {
  // Cleared even when the new step is dropped below, so the step already waiting finds the piece
  // unvisited.
  done1 = false;
  if (attack_pending_) return;
  attack_pending_ = true;
  // The pending mark is lifted before the step runs, so that a step which leads back to this piece
  // can arm it again.
  world().scheduler().invoke(
      id(), "checkattack",
      [](engine::Component& c) {
        auto& piece = static_cast<itemui&>(c);
        piece.attack_pending_ = false;
        piece.checkattack();
      },
      kAttackStep);
}

void itemui::checkbranch() { board::drop_facing_connectors(*this); }
void itemui::join(itemui& target) { board::merge_into(*this, target); }

}  // namespace board
