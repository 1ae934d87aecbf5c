/*
 * Checks a running battle without changing it and reports the first broken rule as a line of text.
 * view_of gathers the battle and its active cells once, and broken_invariant then works from that
 * view on each call: the scheduler's load first, then the coins, the cells and the wave parent.
 * Each check gives an empty string when its rule holds, so the first text that is not empty ends
 * the look. The view is a snapshot: it must be taken anew when the scene changes, and a cell
 * activated later is not among the filled cells looked at.
 */
#include "invariants.h"

#include <cmath>
#include <map>
#include <vector>

#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tile.h"
#include "combat/enemy.h"
#include "engine/core/world.h"

using battle::starter;
using battle::wavegen;
using board::itemui;
using board::mover;
using board::tile;
using combat::enemy;

namespace soak {

namespace {

// The tolerance holds for x and z separately, and height is not compared: a piece 0.005 off along
// x passes, one a whole unit off does not.
constexpr float kOnItsCell = 0.01f;

// A piece being dragged has left its cell's place, and its group's holder with it.
bool carried(const starter& battle, const itemui& piece) {
  const mover* drags = battle.get<mover>();
  if (!drags || !drags->hascard) return false;
  const engine::GameObject* carried_object = drags->carriedRect.get();
  // The second case covers a dragged group, where the object held is the pieces' parent; without
  // it every piece of the group would be reported as off its cell.
  return carried_object == &piece.object() || carried_object == piece.object().parent();
}

// No cell is claimed by two pieces, and every filled cell has its piece standing on it.
std::string check_cells(const starter& battle, const std::vector<engine::Ref<tile>>& cells) {
  const engine::GameObject* hex = battle.hex.get();
  std::map<const tile*, const itemui*> claims;
  // This pass goes from pieces to the cells they name, the next from filled cells to their pieces.
  // Two pieces naming one cell show up here, since occupant() yields a single piece. Inactive
  // pieces claim nothing.
  for (int i = 0; hex && i < hex->child_count(); ++i) {
    const engine::GameObject* child = hex->child(i);
    const itemui* piece = child ? child->get<itemui>() : nullptr;
    const tile* cell = piece && child->active_in_hierarchy() ? piece->tile.get() : nullptr;
    if (!cell) continue;
    // emplace leaves the first claim in place when the cell is already a key, so `at` still leads
    // to the earlier piece and the message can name both.
    if (auto [at, fresh] = claims.emplace(cell, piece); !fresh) {
      return cell->object().path() + " holds two pieces: " + at->second->object().path() + " and " +
             piece->object().path();
    }
  }
  for (const engine::Ref<tile>& ref : cells) {
    const tile* cell = ref.get();
    if (!cell || !cell->filled) continue;
    const itemui* piece = cell->occupant();
    if (!piece) return cell->object().path() + " is filled by a piece that is gone";
    // The link must hold in both directions before positions are compared, or the distance would
    // be measured to a cell the piece does not belong to.
    if (piece->tile.get() != cell)
      return cell->object().path() + " is filled by " + piece->object().path() + ", which names another cell";
    engine::Vec3 a = piece->transform().position();
    engine::Vec3 b = cell->transform().position();
    if (!carried(battle, *piece) && (std::fabs(a.x - b.x) > kOnItsCell || std::fabs(a.z - b.z) > kOnItsCell)) {
      return piece->object().path() + " is not standing on its cell " + cell->object().path();
    }
  }
  return "";
}

// Looks at the direct children of the wave parent. An enemy that is dead or marked for destruction
// counts as broken while it still hangs there, so it has to leave this parent before the check
// runs. Without a generator or a parent there is nothing to look at and the result is empty.
std::string check_wave(const starter& battle) {
  const wavegen* generator = battle.wavegen.get();
  const engine::GameObject* parent = generator ? generator->wavepos.get() : nullptr;
  for (int i = 0; parent && i < parent->child_count(); ++i) {
    const engine::GameObject* child = parent->child(i);
    const enemy* foe = child ? child->get<enemy>() : nullptr;
    if (!foe) return "the wave parent holds " + (child ? child->path() : std::string("nothing")) + ", not an enemy";
    if (foe->dead || child->marked_for_destroy()) return "the wave parent holds the dead enemy " + child->path();
  }
  return "";
}

}  // namespace

// The first controller found is used. Without one the view stays wholly empty, cells included, and
// broken_invariant then checks the scheduler alone.
BattleView view_of(engine::World& world) {
  BattleView view;
  std::vector<starter*> battles = world.all_of_type<starter>();
  if (battles.empty()) return view;
  view.battle = battles.front();
  for (tile* cell : world.all_of_type<tile>()) {
    if (cell->object().active_in_hierarchy()) view.cells.push_back(cell);
  }
  return view;
}

// The maxima are raised before any return, so `load` also counts the frame that fails. The limits
// are inclusive: 400 pending calls pass and 401 do not. The scheduler is checked ahead of the
// battle because its limits hold in the menu too.
std::string broken_invariant(engine::World& world, const BattleView& view, Load& load) {
  const starter* battle = view.battle.get();
  load.most_calls = std::max(load.most_calls, world.scheduler().pending_calls());
  load.most_routines = std::max(load.most_routines, world.scheduler().running_routines());
  if (world.scheduler().pending_calls() > kMostPendingCalls) {
    return std::to_string(world.scheduler().pending_calls()) + " delayed calls are pending";
  }
  if (world.scheduler().running_routines() > kMostRoutines) {
    return std::to_string(world.scheduler().running_routines()) + " routines are running";
  }
  if (!battle) return "";
  if (const wavegen* generator = battle->wavegen.get(); generator && generator->coinstart < 0) {
    return "the coin balance is " + std::to_string(generator->coinstart);
  }
  std::string broken = check_cells(*battle, view.cells);
  return broken.empty() ? check_wave(*battle) : broken;
}

}  // namespace soak
