/*
 * Spreads two walks over linked pieces, where a connector on either side makes a link. Each step
 * marks its piece, then has its linked neighbours take their own step later; the marks, done for
 * rails and done1 for attack, end a walk on a looped board. Landing and merging alter the
 * connectors, so the rail walk has to be restarted after them.
 */
#include "board/power_network.h"

#include <vector>

#include "board/direction.h"
#include "board/itemui.h"
#include "board/power_look.h"
#include "board/tile.h"
#include "board/weapon.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/world.h"

namespace board {

namespace {

constexpr const char* kLitNearCore = "rail";
constexpr const char* kLitFarFromCore = "rail1";
constexpr const char* kUnlit = "rail2";

// Every active piece under the piece's parent (for the core piece: the board and its offers).
std::vector<itemui*> board_pieces(itemui& piece) {
  engine::GameObject* parent = piece.object().parent();
  if (!parent) return {&piece};
  return parent->all_in_children<itemui>();
}

void play_rail(const itemui& piece, int direction, const char* state) {
  engine::GameObject* branch = piece.branches[direction].get();
  if (!branch) return;
  if (auto* animator = branch->get<engine::Animator>()) animator->play(state);
}

}  // namespace

// The marks are cleared before the first step, because rail_walk_step returns at once on a piece
// already done.
void restart_rail_walk(itemui& core) {
  for (itemui* piece : board_pieces(core)) piece->done = false;
  // Whether a weapon has power shows at once; the rails light one link after another.
  show_power(core);
  core.checkrun();
}

void relight_from_core(itemui& piece) {
  itemui* core = piece.mainpropel.get();
  if (!core) return;
  core->done = false;
  core->donefalse();
}

void rail_walk_step(itemui& piece) {
  if (piece.done) return;
  // A piece with propel set darkens the old rails before new ones are lit, so links that no longer
  // exist do not stay lit.
  if (piece.propel) {
    for (itemui* other : board_pieces(piece)) other->railoff();
  }
  piece.done = true;
  for (int i : kScanOrder) {
    itemui* next = piece.neighbour(i);
    // done is set only when the delayed step runs, so two pieces may both schedule the same
    // neighbour; the later step then returns at the top.
    if (!next || next->done) continue;
    int j = opposite(i);
    if (piece.has_branch(i)) {
      play_rail(piece, i, kLitNearCore);
      next->checkrundelay();
    } else if (next->has_branch(j)) {
      play_rail(*next, j, kLitFarFromCore);
      next->checkrundelay();
    }
  }
}

void unlight_rails(itemui& piece) {
  for (int i = 0; i < kDirectionCount; ++i) play_rail(piece, i, kUnlit);
}

void attack_walk_step(itemui& piece) {
  if (piece.done1) return;
  if (Weapon* gun = piece.weapon()) gun->start_firing();
  piece.done1 = true;
  for (int i : kScanOrder) {
    itemui* next = piece.neighbour(i);
    if (next && (piece.has_branch(i) || next->has_branch(opposite(i)))) next->checkattackdelay();
  }
}

void drop_facing_connectors(itemui& piece) {
  if (piece.done1) return;
  tile* cell = piece.tile.get();
  if (!cell) return;
  for (int i : kScanOrder) {
    tile* next_cell = cell->neighbour(i);
    itemui* next = next_cell ? next_cell->occupant() : nullptr;
    if (!next) continue;
    // One connector is enough for a link, so the pair stays linked through the neighbour's.
    if (piece.has_branch(i) && next->has_branch(opposite(i))) piece.branches[i]->set_active(false);
  }
}

void merge_into(itemui& piece, itemui& target) {
  if (&target == &piece) return;
  // The target ends with the union of both sets, as far as it has the branch objects: 0 and 2
  // merged into 2 and 4 gives 0, 2 and 4.
  for (int i = 0; i < kDirectionCount; ++i) {
    engine::GameObject* theirs = target.branches[i].get();
    if (piece.has_branch(i) && theirs) theirs->set_active(true);
  }
  Weapon* gun = target.weapon();
  if (gun) gun->level_up();
  if (auto* effect = target.placed.get()) effect->play();
  piece.world().destroy(piece.object());
  if (!gun) return;
  // Read after level_up: level 2 shows levels[1], and a level beyond the list shows no new badge.
  int badge = gun->weapon_level() - 1;
  if (badge >= 0 && badge < static_cast<int>(target.levels.size())) {
    if (engine::GameObject* shown = target.levels[badge].get()) shown->set_active(true);
  }
}

}  // namespace board
