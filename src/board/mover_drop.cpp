// What a released single piece does: land on a free cell, merge into an equal placed piece, or go back.
#include "board/carried.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tile.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/world.h"

namespace {

constexpr int kTutorialPlaceStep = 1;
constexpr int kTutorialMergeStep = 2;
constexpr int kTutorialLastPlaceStep = 3;

void play_effect(const engine::Ref<engine::ParticleEffect>& effect) {
  if (engine::ParticleEffect* e = effect.get()) e->play();
}

}  // namespace

void mover::warn_coins() {
  if (board::BuildHost* battle = starter.get()) battle->warncoin();
}

// A placement or merge can change the links, so the rail walk restarts from the piece's core; a
// piece without one changes nothing.
void mover::restart_rails(itemui& piece) {
  itemui* core = piece.mainpropel.get();
  if (!core) return;
  core->done = false;
  core->donefalse();
}

// The old cell is freed before the new one is filled, so the new cell ends up filled even if both
// are the same. The piece's tile tells a move from a purchase, so it is read before it is
// overwritten.
void mover::place(tile& cell) {
  itemui* piece = tmpitem.get();
  if (!piece) return send_back();
  hascard = false;
  engine::GameObject& moved = piece->object();
  moved.transform().set_position(cell.transform().position());
  board::set_own_colliders(moved, true);
  play_effect(piece->placed);
  if (tile* old = piece->tile.get()) {
    old->filled = false;
  } else {
    // Only a piece without a cell is paid for; moving one already on the board costs nothing.
    if (board::BuildHost* battle = starter.get()) battle->spend(piece->pricenum);
    engine::GameObject* offers = moved.parent();
    if (offers && offers->parent()) moved.set_parent(offers->parent(), true);
  }
  piece->tile = &cell;
  cell.filled = true;
  cell.itemui = piece;
  // Needs the new tile set, since the connector clean-up returns early without one, and must
  // precede the rail walk, which follows the connectors that remain.
  piece->checkbranch();
  restart_rails(*piece);
  tutorial_after_place();
}

void mover::tutorial_after_place() {
  levelLoader.Loadtut();
  if (levelLoader.tut != kTutorialPlaceStep && levelLoader.tut != kTutorialLastPlaceStep) return;
  if (board::BuildHost* battle = starter.get()) battle->tutorial_placed();
}

void mover::merge(itemui& target) {
  itemui* piece = tmpitem.get();
  if (!piece) return send_back();
  hascard = false;
  piece->join(target);
  // As in place, an offer is paid for and a piece from the board only vacates its cell.
  if (tile* old = piece->tile.get()) {
    old->filled = false;
  } else if (board::BuildHost* battle = starter.get()) {
    battle->spend(piece->pricenum);
  }
  restart_rails(*piece);
  tutorial_after_merge(target);
}

// The tutorial's merge locks the merged piece until the tutorial lets it go.
void mover::tutorial_after_merge(itemui& target) {
  levelLoader.Loadtut();
  if (levelLoader.tut != kTutorialMergeStep) return;
  target.no = true;
  if (board::BuildHost* battle = starter.get()) battle->tutorial_merged();
  // Step 2 becomes 3 and is saved, because the next placement loads tut afresh and reports to the
  // battle only at steps 1 and 3.
  levelLoader.tut += 1;
  levelLoader.Savetut();
}

// The carried object returns to spos with its colliders on again; a price tag comes back only
// where the piece, or the group's leader, has no tile.
void mover::send_back() {
  engine::GameObject* carried = carriedRect.get();
  if (!carried) return;
  carried->transform().set_position(spos);
  if (holdermove) {
    board::set_colliders_below(*carried, true);
    itemui* leader = board::leader_of(*carried);
    if (leader && !leader->tile) board::show_pricetag(*leader, true);
    return;
  }
  board::set_own_colliders(*carried, true);
  itemui* piece = carried->get<itemui>();
  if (piece && !piece->tile) board::show_pricetag(*piece, true);
}
