// The power network: the rail display walk (0.1 s a link), the attack walk (1 s a link), the connector
// clean-up after a landing, and merging.
#include "board/direction.h"
#include "board/itemui.h"
#include "board/tile.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/world.h"

namespace {

constexpr const char* kLitNearCore = "rail";
constexpr const char* kLitFarFromCore = "rail1";
constexpr const char* kUnlit = "rail2";

}  // namespace

std::vector<itemui*> itemui::board_pieces() {
  engine::GameObject* parent = object().parent();
  if (!parent) return {this};
  return parent->all_in_children<itemui>();
}

void itemui::donefalse() {
  for (itemui* piece : board_pieces()) piece->done = false;
  checkrun();
}

void itemui::checkrun() {
  if (done) return;
  if (propel) {
    for (itemui* piece : board_pieces()) piece->railoff();
  }
  done = true;
  for (int i : board::kScanOrder) {
    itemui* next = neighbour(i);
    if (!next || next->done) continue;
    int j = board::opposite(i);
    if (has_branch(i)) {
      play_branch(i, kLitNearCore);
      next->checkrundelay();
    } else if (next->has_branch(j)) {
      next->play_branch(j, kLitFarFromCore);
      next->checkrundelay();
    }
  }
}

void itemui::checkrundelay() { invoke(&itemui::checkrun, kRailStep); }

void itemui::railoff() {
  for (int i = 0; i < board::kDirectionCount; ++i) play_branch(i, kUnlit);
}

void itemui::checkattack() {
  if (done1) return;
  if (board::Weapon* gun = weapon()) gun->start_firing();
  done1 = true;
  for (int i : board::kScanOrder) {
    itemui* next = neighbour(i);
    if (next && (has_branch(i) || next->has_branch(board::opposite(i)))) next->checkattackdelay();
  }
}

// Every step re-arms the neighbour it came from, so a ring of linked pieces would multiply its pending
// steps each second. A step already waiting is due sooner than a new one would be, so dropping the new
// one keeps every first arrival.
void itemui::checkattackdelay() {
  done1 = false;
  if (attack_pending_) return;
  attack_pending_ = true;
  world().scheduler().invoke(
      engine::detail::id_of(*this), "checkattack",
      [](engine::Component& c) {
        auto& piece = static_cast<itemui&>(c);
        piece.attack_pending_ = false;
        piece.checkattack();
      },
      kAttackStep);
}

void itemui::checkbranch() {
  if (done1) return;
  ::tile* cell = tile.get();
  if (!cell) return;
  for (int i : board::kScanOrder) {
    ::tile* next_cell = cell->neighbour(i);
    itemui* next = next_cell ? next_cell->occupant() : nullptr;
    if (!next) continue;
    if (has_branch(i) && next->has_branch(board::opposite(i))) branches[i]->set_active(false);
  }
}

void itemui::join(itemui& target) {
  if (&target == this) return;
  for (int i = 0; i < board::kDirectionCount; ++i) {
    engine::GameObject* theirs = target.branches[i].get();
    if (has_branch(i) && theirs) theirs->set_active(true);
  }
  board::Weapon* gun = target.weapon();
  if (gun) gun->level_up();
  if (auto* effect = target.placed.get()) effect->play();
  world().destroy(object());
  if (!gun) return;
  int badge = gun->weapon_level() - 1;
  if (badge >= 0 && badge < static_cast<int>(target.levels.size())) {
    if (engine::GameObject* shown = target.levels[badge].get()) shown->set_active(true);
  }
}
