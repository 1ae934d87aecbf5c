// Placing a group: each member looks straight down for its own cell; the group lands only when every
// member is over a free, open cell.
#include <array>
#include <limits>

#include "board/carried.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tags.h"
#include "board/tile.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/world.h"

namespace {

constexpr int kMostMembers = 3;

}  // namespace

void mover::place_group(engine::GameObject& main_hit) {
  engine::GameObject* holder = carriedRect.get();
  if (!holder) return;
  probe_members(*holder);
  if (every_member_found()) {
    land_members(*holder, main_hit);
    return;
  }
  d1 = d2 = d3 = false;
  send_back();
}

void mover::probe_members(engine::GameObject& holder) {
  std::array<bool*, kMostMembers> found = {&d1, &d2, &d3};
  std::array<bool*, kMostMembers> over_piece = {&dj1, &dj2, &dj3};
  std::array<engine::Ref<tile>*, kMostMembers> cells = {&tmpt1, &tmpt2, &tmpt3};
  // What an earlier, failed probe recorded must not land or refuse a member now.
  for (auto* cell : cells) *cell = nullptr;
  joined = false;
  engine::Physics& physics = world().service<engine::Physics>();
  int members = std::min(holder.child_count(), kMostMembers);
  for (int k = 0; k < members; ++k) {
    engine::GameObject* member = holder.child(k);
    if (!member) continue;
    engine::Vec3 above = member->transform().position() + engine::Vec3::up() * kProbeLift;
    auto hit = physics.raycast({above, -engine::Vec3::up()}, std::numeric_limits<float>::infinity());
    if (!hit) continue;
    const std::string& tag = hit->collider->tag();
    if (tag == board::kCellTag) {
      tile* cell = hit->collider->object().in_parents<tile>();
      // A closed or taken cell refuses a member as it refuses a single piece.
      if (!cell || cell->blocked || cell->filled) continue;
      *found[k] = true;
      *cells[k] = cell;
    } else if (tag == board::kPieceTag) {
      *found[k] = true;
      *over_piece[k] = true;
      joined = true;
    } else {
      continue;
    }
    if (k == 1 && holder.child_count() == 2) d3 = true;
  }
}

// A member over a piece has no cell to stand on; the whole group goes back rather than merge blindly.
bool mover::every_member_found() const { return d1 && d2 && d3 && !joined; }

void mover::land_members(engine::GameObject& holder, engine::GameObject& main_hit) {
  itemui* leader = board::leader_of(holder);
  if (board::BuildHost* battle = starter.get(); battle && leader) battle->spend(leader->totalprice);
  hascard = false;
  holder.transform().set_position(main_hit.transform().position());

  std::array<tile*, kMostMembers> cells = {tmpt1.get(), tmpt2.get(), tmpt3.get()};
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
  if (leader) restart_rails(*leader);

  engine::GameObject* offers = holder.parent();
  engine::GameObject* board_container = offers ? offers->parent() : nullptr;
  for (auto [member, cell] : landing) {
    board::set_own_colliders(member->object(), true);
    if (board_container) member->object().set_parent(board_container, true);
  }
  joined = false;
  tmpt1 = tmpt2 = tmpt3 = nullptr;
  d1 = d2 = d3 = false;
}
