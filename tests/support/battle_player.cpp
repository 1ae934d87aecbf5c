/*
 * Plays a battle by pressing, clicking and dragging its objects and advancing the world in
 * between. play_to_end() alternates build() and fight() until the HUD reports the end or the time
 * is used up. build() spends coins through take_one_offer(), where merging and placing both start
 * from the pieces connected to the core. The clock `played_` moves in step() alone, so the short
 * pauses between purchases are not counted.
 */
#include "support/battle_player.h"

#include <algorithm>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/direction.h"
#include "board/itemui.h"
#include "board/tags.h"
#include "board/tile.h"
#include "combat/upgradecards.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/input/pointer_gestures.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "support/battle_objects.h"

using battle::ingame;
using battle::starter;
using battle::wavegen;
using board::itemui;
using board::tile;
using combat::upgradecards;

namespace test_support {

namespace {

constexpr float kStep = 0.25f;

bool free_and_open(const tile& cell) {
  // A cell that takes drops may still be hidden, filled or blocked, so each of these is asked as
  // well.
  return accepts_drops(cell) && cell.object().active_in_hierarchy() && !cell.filled && !cell.blocked;
}

bool same_weapon(const itemui& a, const itemui& b) {
  const board::Weapon* x = a.weapon();
  const board::Weapon* y = b.weapon();
  // A piece without a weapon matches nothing, not even another piece without one.
  return x && y && x->same_as(*y);
}

int coins_of(const starter& battle) {
  const wavegen* generator = battle.wavegen.get();
  return generator ? generator->coinstart : 0;
}

}  // namespace

// Takes the world's first starter and first HUD and keeps plain pointers to them, so the scene
// must stay open while the player is in use.
BattlePlayer::BattlePlayer(engine::World& world)
    : world_(world), battle_(world.all_of_type<starter>().at(0)), hud_(world.all_of_type<ingame>().at(0)) {}

bool BattlePlayer::won() const { return hud_->done; }
// over() is true after a win too, so a loss is an end without `done`.
bool BattlePlayer::lost() const { return hud_->over() && !hud_->done; }
bool BattlePlayer::over() const { return hud_->over(); }

bool BattlePlayer::play_to_end(float seconds) {
  const double end = played_ + seconds;
  while (!over() && played_ < end) {
    build();
    fight(static_cast<float>(end - played_));
  }
  return over();
}

void BattlePlayer::step() {
  if (!choose_card()) world_.advance(kStep);
  played_ += kStep;
}

bool BattlePlayer::choose_card() {
  upgradecards* cards = battle_->get<upgradecards>();
  engine::Animator* panel = cards ? cards->upgenab.get() : nullptr;
  // A choice counts as open while its panel is visible and game time stands still. A visible panel
  // with time running is left alone, and step() advances the world as usual.
  if (!panel || !panel->object().active_in_hierarchy() || world_.time_scale() > 0) return false;
  for (const engine::ObjectRef& card : cards->cards) {
    engine::Button* button = card ? card->get<engine::Button>() : nullptr;
    if (!button || !button->clickable()) continue;
    log_.push_back("card " + card->name);
    engine::press(world_, *card);
    return true;
  }
  return false;
}

void BattlePlayer::build() {
  engine::GameObject* chest = battle_->lockg.get();
  // Waits at most 8 steps, 2 seconds of play, for the chest to show; after that the phase goes on
  // without it.
  for (int wait = 0; chest && !chest->active_self() && wait < 8; ++wait) step();
  if (chest && chest->active_in_hierarchy()) {
    engine::press(world_, *chest);
    world_.advance(0.5f);
  }
  // The cap of 12 ends the phase even if moves keep reporting success, and the short advance gives
  // the world time to act on one move before the next offer is chosen.
  for (int move = 0; move < 12 && take_one_offer(); ++move) world_.advance(0.1f);
}

void BattlePlayer::fight(float seconds) {
  engine::click_button_for_key(world_, "Space");
  log_.push_back("fight at " + std::to_string(coins_of(*battle_)) + " coins");
  const double end = played_ + seconds;
  // One step comes before the first check, so the button press has a chance to take effect before
  // fighting() is asked.
  do {
    step();
  } while (battle_->fighting() && !over() && played_ < end);
}

// A merge first, since it doubles a weapon at the price of a piece; else the first offer that can be
// paid for and placed where the network reaches it.
bool BattlePlayer::take_one_offer() {
  engine::GameObject* offers = battle_->genparent.get();
  if (!offers) return false;
  for (int i = 0; i < offers->child_count(); ++i) {
    engine::GameObject* offer = offers->child(i);
    if (!offer || offer->marked_for_destroy()) continue;
    itemui* lead = offer->get<itemui>();
    const bool group = offer->tag == board::kGroupTag;
    // A group's first child speaks for it: its connectors decide the cell, and its `totalprice` is
    // compared with the coins. A group with no children is skipped.
    if (group) lead = offer->child_count() > 0 ? offer->child(0)->get<itemui>() : nullptr;
    if (!lead || lead->no) continue;
    const int price = group ? lead->totalprice : lead->pricenum;
    if (price > coins_of(*battle_)) continue;
    // Merging is tried for single pieces only. When it fails, the same offer may still be placed.
    if (!group && merge_offer(*lead)) return true;
    if (place_offer(*offer, *lead)) return true;
  }
  return false;
}

bool BattlePlayer::merge_offer(itemui& offer) {
  for (itemui* placed : powered_pieces()) {
    if (placed->propel || placed->no || !same_weapon(*placed, offer)) continue;
    log_.push_back("merge into " + placed->object().name);
    // Only the first match is tried, and it is in the log even if the drag fails. The false then
    // sends take_one_offer() on to placing the offer.
    return drag(offer.object(), placed->object());
  }
  return false;
}

bool BattlePlayer::place_offer(engine::GameObject& offer, itemui& lead) {
  tile* cell = linked_free_cell(lead);
  if (!cell) return false;
  const int before = coins_of(*battle_);
  drag(lead.object(), cell->object());
  log_.push_back("place " + offer.name + " on " + cell->object().name);
  // The coins decide, not the drag's own result: going from 30 to 20 means the offer was bought,
  // while a count still at 30 makes take_one_offer() try the next one.
  return coins_of(*battle_) != before;
}

// A free, open cell next to a powered piece, linked to it by the powered piece's connector or by the
// offer's own.
tile* BattlePlayer::linked_free_cell(const itemui& offer) const {
  for (itemui* powered : powered_pieces()) {
    tile* at = powered->tile.get();
    if (!at) continue;
    for (int direction : board::kScanOrder) {
      tile* next = at->neighbour(direction);
      if (!next || !free_and_open(*next)) continue;
      // The cell lies in `direction` from the powered piece, so an offer placed there has to point
      // the opposite way to meet it. One connector of the two is enough.
      if (powered->has_branch(direction) || offer.has_branch(board::opposite(direction))) return next;
    }
  }
  return nullptr;
}

// The pieces the attack walk reaches from the core piece, nearest first.
std::vector<itemui*> BattlePlayer::powered_pieces() const {
  std::vector<itemui*> reached;
  if (itemui* core = battle_->propelmain.get()) reached.push_back(core);
  // The list is also the queue of the walk: pieces added at its end are visited later in the same
  // loop. It goes by index because push_back may move the elements and invalidate iterators.
  for (size_t k = 0; k < reached.size(); ++k) {
    itemui& piece = *reached[k];
    for (int direction : board::kScanOrder) {
      itemui* next = piece.neighbour(direction);
      // Skipping pieces already in the list lets the walk end when the pieces form a ring.
      if (!next || std::find(reached.begin(), reached.end(), next) != reached.end()) continue;
      if (piece.has_branch(direction) || next->has_branch(board::opposite(direction))) reached.push_back(next);
    }
  }
  return reached;
}

bool BattlePlayer::drag(engine::GameObject& from, engine::GameObject& to) { return engine::drag(world_, from, to); }

}  // namespace test_support
