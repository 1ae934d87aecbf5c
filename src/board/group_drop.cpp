/*
 * Places a carried group by casting one ray straight down from each of its first three members.
 * While the group is carried, group_fits gives a yes or no without touching the controller's
 * fields. On release, probe_members writes its findings into those fields, every_member_found
 * judges them, and land_members uses the recorded cells to move the pieces and relink them. The
 * flags d1 to d3 must be false before a probe, because a probe sets them but never clears them.
 */
#include "board/group_drop.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "board/carried.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/power_network.h"
#include "board/tags.h"
#include "board/tile.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace board {

namespace {

// Tied to the controller, which has result fields for three members; raising it needs matching
// fields there and entries in the pointer arrays below.
constexpr int kMostMembers = 3;

// What the ray straight down from a member finds.
std::optional<engine::RaycastHit> below(engine::World& world, const engine::GameObject& member) {
  // The ray starts above the member so that a surface level with the member's own position still
  // lies ahead of it.
  engine::Vec3 above = member.transform().position() + engine::Vec3::up() * mover::kProbeLift;
  const float unlimited = std::numeric_limits<float>::infinity();
  return world.service<engine::Physics>().raycast({above, -engine::Vec3::up()}, unlimited);
}

}  // namespace

bool group_fits(const mover& controller, engine::GameObject& holder) {
  int members = std::min(holder.child_count(), kMostMembers);
  // A lone child never fits, which agrees with the drop: its probe would leave d2 and d3 false.
  if (members < 2) return false;
  for (int k = 0; k < members; ++k) {
    engine::GameObject* member = holder.child(k);
    auto hit = member ? below(controller.world(), *member) : std::nullopt;
    if (!hit || hit->collider->tag() != kCellTag) return false;
    tile* cell = hit->collider->object().in_parents<tile>();
    if (!cell || cell->blocked || cell->filled) return false;
  }
  return true;
}

void probe_members(mover& controller, engine::GameObject& holder) {
  std::array<bool*, kMostMembers> found = {&controller.d1, &controller.d2, &controller.d3};
  std::array<bool*, kMostMembers> over_piece = {&controller.dj1, &controller.dj2, &controller.dj3};
  std::array<engine::Ref<tile>*, kMostMembers> cells = {&controller.tmpt1, &controller.tmpt2, &controller.tmpt3};
  // What an earlier, failed probe recorded must not land or refuse a member now.
  for (auto* cell : cells) *cell = nullptr;
  controller.joined = false;
  int members = std::min(holder.child_count(), kMostMembers);
  for (int k = 0; k < members; ++k) {
    engine::GameObject* member = holder.child(k);
    auto hit = member ? below(controller.world(), *member) : std::nullopt;
    // A miss leaves this member's flag false, and one false flag is enough to refuse the whole
    // group.
    if (!hit) continue;
    const std::string& tag = hit->collider->tag();
    if (tag == kCellTag) {
      tile* cell = hit->collider->object().in_parents<tile>();
      // A closed or taken cell refuses a member as it refuses a single piece.
      if (!cell || cell->blocked || cell->filled) continue;
      *found[k] = true;
      *cells[k] = cell;
    } else if (tag == kPieceTag) {
      *found[k] = true;
      *over_piece[k] = true;
      controller.joined = true;
    } else {
      continue;
    }
    // With two members the second also answers for the absent third: over two free cells, k = 0
    // sets d1 and k = 1 sets d2 and d3, so the three-flag test passes. A second member that found
    // nothing usable never gets here.
    if (k == 1 && holder.child_count() == 2) controller.d3 = true;
  }
}

// A member over a piece has no cell to stand on; the whole group goes back rather than merge blindly.
bool every_member_found(const mover& controller) {
  // Members over a cell, a piece and a cell set all three flags, but joined is then true and the
  // answer is false.
  return controller.d1 && controller.d2 && controller.d3 && !controller.joined;
}

void land_members(mover& controller, engine::GameObject& holder, engine::GameObject& main_hit) {
  itemui* leader = leader_of(holder);
  // The carried price is still set at this point because end_carry clears it after the drop has
  // finished.
  if (BuildHost* battle = controller.starter.get()) battle->spend(controller.carried_price());
  controller.hascard = false;
  // The holder moves before its members get their own positions; moving it afterwards would shift
  // them off their cells.
  holder.transform().set_position(main_hit.transform().position());

  std::array<tile*, kMostMembers> cells = {controller.tmpt1.get(), controller.tmpt2.get(), controller.tmpt3.get()};
  // Pairs are collected before any member is reparented, since taking children out of the holder
  // would upset the child indexes that match members to cells.
  std::vector<std::pair<itemui*, tile*>> landing;
  for (int k = 0; k < std::min(holder.child_count(), kMostMembers); ++k) {
    engine::GameObject* child = holder.child(k);
    itemui* member = child ? child->get<itemui>() : nullptr;
    if (member && cells[k]) landing.emplace_back(member, cells[k]);
  }
  for (auto [member, cell] : landing) {
    if (engine::ParticleEffect* effect = member->placed.get()) effect->play();
  }
  for (auto [member, cell] : landing) {
    if (tile* old = member->tile.get()) old->filled = false;
    member->tile = cell;
    cell->filled = true;
    cell->itemui = member;
    // Each member stands exactly on the cell it is recorded on, whatever the holder's spacing.
    member->transform().set_position(cell->transform().position());
  }
  // Relighting waits until every pair is recorded, so links between members of the same group are
  // already in place.
  if (leader) relight_from_core(*leader);

  engine::GameObject* offers = holder.parent();
  engine::GameObject* board_container = offers ? offers->parent() : nullptr;
  for (auto [member, cell] : landing) {
    set_own_colliders(member->object(), true);
    if (board_container) member->object().set_parent(board_container, true);
  }
  controller.joined = false;
  controller.tmpt1 = controller.tmpt2 = controller.tmpt3 = nullptr;
  // The next probe relies on starting from false flags.
  controller.d1 = controller.d2 = controller.d3 = false;
}

}  // namespace board
