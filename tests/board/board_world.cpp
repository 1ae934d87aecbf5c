/*
 * Builds the battle objects, hex cells and pieces that the board tests act on. The constructor
 * makes the controllers and empty containers; lay_board() must come next, since pieces stand on
 * its cells and refer to its core. Pieces and offers then share one builder, which gives them
 * connectors, priced variants and spy weapons. Placed pieces wait in a pending list until settle()
 * has run their set-up, and only then get the connectors and cell links the test asked for.
 */
#include "board_world.h"

#include <nlohmann/json.hpp>

#include "board/power_look.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_effect.h"
#include "engine/draw/shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "support/battle_objects.h"
#include "support/types.h"

using board::itemui;
using board::tile;

namespace board_test {

using engine::GameObject;
using engine::Vec3;

namespace {

// Added to the offset of each cell, so cells, placed pieces and group offers all move with it.
const Vec3 kBoardCentre{0, 0, -4};

// The names are what rail_state() reports, so tests that compare rail states depend on them.
const engine::Json kRailStates = engine::Json::parse(R"([
  {"name": "rail", "length": 0.2}, {"name": "rail1", "length": 0.2}, {"name": "rail2", "length": 0.2}])");

GameObject& child(GameObject& parent, const std::string& name, bool active = true) {
  GameObject& o = parent.world().create(name, &parent);
  o.set_active(active);
  return o;
}

// Dims `part` and shows an "Unplugged" mark on `owner` while unpowered, as the dressing does.
void wear_power_look(GameObject& owner, GameObject& part) {
  part.add_component<engine::Shape>();
  auto& look = owner.add_component<board::PowerLook>();
  look.parts.emplace_back(&part);
  look.unplugged = &child(owner, "Unplugged", false);
}

}  // namespace

BoardWorld::BoardWorld() {
  test_support::register_types();
  // Stored before the battle objects are built, so that whatever reads the level during set-up
  // finds it.
  engine::prefs().set_int("level", 1);
  test_support::BattleObjects made = test_support::build_battle_objects(world);
  camera = made.camera;
  hud = made.hud;
  battle_object = made.battle_object;
  battle = made.battle;
  drag = made.drag;
  tutorial = made.tutorial;
  waves = made.waves;
  // The coin warning is picked by its position in the list, so reordering the warnings would put
  // another one here.
  coin_warning = made.warnings.at(2);

  landing_marker = &world.create("LandingMarker");
  landing_marker->transform().set_local_position({0, 0.05f, 0});
  landing_marker->set_active(false);
  drag->landing_marker = landing_marker;
  wear_power_look(*landing_marker, *landing_marker);

  board = &world.create("Board");
  offers = &child(*board, "Offers");
  cells_root = &world.create("Cells");
  battle->hex = board;
  battle->genparent = offers;
}

bool BoardWorld::coin_warning_shown() const { return test_support::warning_shown(*coin_warning); }

void BoardWorld::hide_coin_warning() { coin_warning->set_active(false); }

bool BoardWorld::accepts_drops(const tile& cell) { return test_support::accepts_drops(cell); }

void BoardWorld::set_tut(int value) { engine::prefs().set_int("tut", value); }

Vec3 BoardWorld::cell_position(HexCoord at) const { return kBoardCentre + test_support::cell_offset(at); }

// Needs at least one coordinate, because the core stands on the first. Cells are linked once they
// all exist, and the core is made last.
void BoardWorld::lay_board(const std::vector<HexCoord>& coords, const std::vector<int>& core_branches) {
  for (HexCoord at : coords) {
    GameObject& o = world.create("Cell" + std::to_string(cells_.size()), cells_root);
    o.tag = "Tile";
    o.transform().set_local_position(cell_position(at));
    child(o, "Closed", false);
    GameObject& glow = child(o, "Glow", false);
    auto& box = o.add_component<engine::BoxCollider>();
    box.size = {1.2f, 0.02f, 1.1f};
    tile& cell = o.add_component<tile>();
    cell.glow = &glow;
    cells_.emplace_back(at, &cell);
  }
  test_support::link_neighbours(cells_);

  // The member `core` is still null during this call, so the builder makes the piece its own
  // `mainpropel`; pieces built later refer to the core.
  core = &make_piece(*board, "Core", cell_position(coords.front()), {});
  core->propel = true;
  core->tile = cells_.front().second;
  for (int b : core_branches) core->branches[b]->set_active(true);
  battle->propelmain = core;
}

tile& BoardWorld::cell(HexCoord at) {
  for (auto& [coord, c] : cells_) {
    if (coord == at) return *c;
  }
  // Records a failure without stopping the test, since a function that returns a reference cannot
  // use a fatal assertion. The first cell is returned to keep the reference valid.
  ADD_FAILURE() << "no cell at " << at.q << ", " << at.r;
  return *cells_.front().second;
}

// Builds any piece, with one weapon variant for each price; an empty list gives none. `at` is a
// world position even when the parent is a group holder.
itemui& BoardWorld::make_piece(GameObject& parent, const std::string& name, Vec3 at, const std::vector<int>& prices) {
  GameObject& o = world.create(name, &parent);
  o.tag = "mold";
  o.transform().set_position(at);
  auto& box = o.add_component<engine::BoxCollider>();
  box.size = {1.0f, 0.2f, 1.0f};
  // Raised by half the height of 0.2, so the box rests on the piece's origin.
  box.center = {0, 0.1f, 0};
  itemui& piece = o.add_component<itemui>();
  piece.mover = drag;
  piece.wavegen = waves;
  piece.mainpropel = core ? core : &piece;
  // The index of a branch is its direction. All six start inactive, and callers switch on the ones
  // they want.
  for (int i = 0; i < 6; ++i) {
    GameObject& branch = child(o, "Branch" + std::to_string(i), false);
    auto& animator = branch.add_component<engine::Animator>();
    animator.states = engine::read_animator_states(kRailStates);
    piece.branches[i] = &branch;
  }
  // Variants and prices are added in step, so one index serves both. The spy's number is that
  // index: prices {8, 9} give variant 0 at 8 and variant 1 at 9.
  for (size_t k = 0; k < prices.size(); ++k) {
    GameObject& variant = child(o, "Variant" + std::to_string(k), false);
    variant.add_component<WeaponSpy>().number = static_cast<int>(k);
    piece.items.emplace_back(&variant);
    piece.itemsprice.push_back(prices[k]);
  }
  piece.placed = &child(o, "Placed").add_component<engine::ParticleEffect>();
  auto& hint = child(o, "Join").add_component<engine::ParticleEffect>();
  hint.loop = true;
  piece.joinp = &hint;
  wear_power_look(o, child(o, "Body"));
  GameObject& tag = child(o, "PriceTag");
  piece.pricetext = &child(tag, "Price").add_component<engine::Text>();
  for (int level = 1; level <= 4; ++level)
    piece.levels.emplace_back(&child(o, "Level" + std::to_string(level), level == 1));
  return piece;
}

// The piece knows its cell at once, but the cell is not marked as filled until settle().
itemui& BoardWorld::place_piece(HexCoord at, PieceSetup setup) {
  itemui& piece = make_piece(*board, "Piece" + std::to_string(pending_.size()), cell_position(at), {});
  GameObject& gun = child(piece.object(), "Weapon");
  auto& weapon = gun.add_component<WeaponSpy>();
  weapon.number = setup.itemnum;
  weapon.level = setup.itemlevel;
  piece.tile = &cell(at);
  pending_.push_back({&piece, std::move(setup)});
  return piece;
}

// A random connector may come with set-up; the test's own connectors replace it afterwards.
void BoardWorld::finish(const Pending& pending) {
  itemui* piece = pending.piece.get();
  if (!piece) return;
  for (auto& branch : piece->branches) branch->set_active(false);
  for (int b : pending.setup.branches) piece->branches[b]->set_active(true);
  tile& c = *piece->tile;
  // The cell has to point back at the piece and count as filled, or a drop could land on a cell
  // already taken.
  c.filled = true;
  c.itemui = piece;
}

itemui& BoardWorld::offer_piece(Vec3 at, std::vector<int> prices) {
  return make_piece(*offers, "Offer" + std::to_string(offers->child_count()), at, prices);
}

// `offsets` and `prices` need an entry for each member, which is not checked. The group starts 6
// units down the z axis from the cell it is named for.
GameObject& BoardWorld::offer_group(HexCoord over, const std::vector<std::vector<int>>& member_branches,
                                    const std::vector<HexCoord>& offsets, std::vector<int> prices) {
  GameObject& holder = world.create("Group" + std::to_string(offers->child_count()), offers);
  holder.tag = "holder";
  Vec3 origin = cell_position(over) + Vec3{0, 0, -6};
  holder.transform().set_position(origin);
  for (size_t k = 0; k < member_branches.size(); ++k) {
    Vec3 at = origin + test_support::cell_offset(offsets[k]);
    itemui& member = make_piece(holder, "Member" + std::to_string(k), at, {prices[k]});
    // Set at once and not put on the pending list, so settle() does not apply them again.
    for (int b : member_branches[k]) member.branches[b]->set_active(true);
  }
  return holder;
}

void BoardWorld::settle() {
  // Covers the two set-up delays of 0.2 s with 0.05 s to spare. Finishing earlier would let set-up
  // change the connectors afterwards.
  run(0.45f);
  for (const Pending& p : pending_) finish(p);
  // Emptied so that a later settle() leaves alone pieces the test has since moved or joined.
  pending_.clear();
}

bool BoardWorld::has_branch(const itemui& piece, int direction) { return piece.has_branch(direction); }

std::string BoardWorld::rail_state(const itemui& piece, int direction) {
  GameObject* branch = piece.branches[direction].get();
  auto* animator = branch ? branch->get<engine::Animator>() : nullptr;
  // The question mark stands for a missing branch or animator, so a comparison fails readably
  // instead of following a null pointer.
  return animator ? animator->current_state() : std::string("?");
}

WeaponSpy& BoardWorld::weapon(const itemui& piece) {
  auto* found = piece.object().in_children<WeaponSpy>();
  // The result is a reference, so a missing weapon has to throw; the test framework reports that
  // as a failure.
  if (!found) throw std::runtime_error("piece without a weapon");
  return *found;
}

}  // namespace board_test
