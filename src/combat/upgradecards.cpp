/*
 * Counts kills against a requirement and, once it is met, opens a panel of shuffled cards while
 * the shared TimeKeeper holds the clock. Each card's handler gives the clock back, applies its
 * effect through the battle host or to the weapons below the host's board root, and ends in
 * offbtn, which locks the buttons and closes the panel after a short delay.
 */
#include "combat/upgradecards.h"

#include <limits>
#include <string>

#include "combat/shootitem.h"
#include "effects/sounds.h"
#include "engine/anim/animator.h"
#include "engine/core/reflection.h"
#include "engine/core/shuffle_list.h"
#include "engine/core/time_keeper.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace combat {

void upgradecards::describe(engine::Describe<upgradecards>& d) {
  d.field("cardprog", &upgradecards::cardprog)
      .field("deathreq", &upgradecards::deathreq)
      .field("deathnum", &upgradecards::deathnum)
      .field("upgenab", &upgradecards::upgenab)
      .field("cards", &upgradecards::cards)
      .field("starter", &upgradecards::starter)
      .op("adddeath", &upgradecards::adddeath)
      .op("shuffle", &upgradecards::shuffle)
      .op("healthup", &upgradecards::healthup)
      .op("dmgup", &upgradecards::dmgup)
      .op("speedup", &upgradecards::speedup)
      .op("multichance", &upgradecards::multichance)
      .op("critchance", &upgradecards::critchance)
      .op("ADDCOIN", &upgradecards::ADDCOIN)
      .op("offbtn", &upgradecards::offbtn)
      .op("descale", &upgradecards::descale);
}

void upgradecards::start() {
  starter = get<combat::CombatHost>();
  shuffle();
}

// --- the kill meter

namespace {

// The share of the requirement, as a whole percentage truncated toward zero.
int percent_of(int kills, int requirement) {
  // A requirement of zero or less counts as met, which also avoids dividing by zero. Otherwise 7
  // kills of 15 give 46.67, shown as 46.
  if (requirement <= 0) return 100;
  float percent = float(kills) / float(requirement) * 100.0f;
  // Casting a float beyond int's range is undefined, so such a value is capped first.
  return percent >= float(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(percent);
}

}  // namespace

void upgradecards::adddeath() {
  ++deathnum;
  show_progress(percent_of(deathnum, deathreq));
  if (deathnum < deathreq) return;
  // Growth truncates: 10 becomes 15, then 22, then 33. Working in double keeps the comparison with
  // int's maximum exact, and the cap keeps the cast in range.
  double grown = double(deathreq) * kRequirementGrowth;
  deathreq = grown >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(grown);
  deathnum = 0;
  open_offer();
}

void upgradecards::show_progress(int percent) {
  if (engine::Text* label = cardprog.get()) label->set_text(std::to_string(percent) + "%");
}

void upgradecards::open_offer() {
  if (engine::Animator* panel = upgenab.get()) {
    panel->object().set_active(true);
    panel->play("pagescale");
    effects::play("card");
  }
  shuffle();
  world().service<engine::TimeKeeper>().hold(*this);
  show_progress(0);
}

void upgradecards::shuffle() {
  // The cards are made pressable and hidden before the draw, so none from the last offer stays on
  // show. If the list holds fewer than three, those there are get shown; an empty reference drawn
  // among the first three leaves its place unfilled.
  for (const engine::ObjectRef& card : cards) {
    if (!card) continue;
    if (engine::Button* button = button_of(*card)) button->interactable = true;
    card->set_active(false);
  }
  engine::ShuffleList(cards, world().random());
  for (size_t i = 0; i < cards.size() && i < size_t(kCardsShown); ++i) {
    if (cards[i]) cards[i]->set_active(true);
  }
}

// --- the cards

void upgradecards::healthup() {
  resume();
  if (combat::CombatHost* host = starter.get()) host->heal_base(kHealthCard);
  offbtn();
}

void upgradecards::dmgup() {
  resume();
  for (shootitem* weapon : weapons()) weapon->adddmg();
  offbtn();
}

void upgradecards::speedup() {
  resume();
  // The raise is a share of the weapon's current value, so repeated picks compound.
  for (shootitem* weapon : weapons()) weapon->imagespeed += weapon->imagespeed * shootitem::kSpeedCard;
  offbtn();
}

void upgradecards::multichance() {
  resume();
  // Picks compound: two of them multiply the chance by 1.15 twice, about 1.32 in all.
  for (shootitem* weapon : weapons()) weapon->multichance *= kChanceCard;
  offbtn();
}

void upgradecards::critchance() {
  resume();
  for (shootitem* weapon : weapons()) weapon->critchance *= kChanceCard;
  offbtn();
}

void upgradecards::ADDCOIN() {
  resume();
  if (combat::CombatHost* host = starter.get()) host->pay_coins(kCoinCard);
  offbtn();
}

// The cards own the clock while they are open: neither the speed button nor the pause dialog restarts
// it, and a pick gives it back to the chosen speed, or to the pause dialog if that holds it too.
void upgradecards::resume() { world().service<engine::TimeKeeper>().release(*this); }

// The buttons go dead at once, so that a second press in the quarter second before descale cannot
// take another card.
void upgradecards::offbtn() {
  set_buttons(false);
  invoke(&upgradecards::descale, kCloseDelay);
}

void upgradecards::descale() {
  if (engine::Animator* panel = upgenab.get()) panel->play("scaledown");
  set_buttons(true);
}

// Without a host or a board the list is empty, and the loops of the weapon cards then do nothing.
std::vector<shootitem*> upgradecards::weapons() const {
  combat::CombatHost* host = starter.get();
  engine::GameObject* board = host ? host->board_root() : nullptr;
  return board ? board->all_in_children<shootitem>() : std::vector<shootitem*>{};
}

void upgradecards::set_buttons(bool on) {
  for (const engine::ObjectRef& card : cards) {
    if (!card) continue;
    if (engine::Button* button = button_of(*card)) button->interactable = on;
  }
}

engine::Button* upgradecards::button_of(engine::GameObject& card) { return card.in_children<engine::Button>(true); }

}  // namespace combat
