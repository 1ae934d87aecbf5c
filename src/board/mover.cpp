/*
 * Carries one piece or one group from press to release and decides what the release does. A press
 * checks the price, records the start position and turns the carried colliders off; update then
 * moves the object while the pointer is held and drops it on release. The drop casts a ray and
 * ends in a placement, a merge or a return to the start, after which end_carry clears the carrying
 * state. Price, start position and the group flag are shared by all these steps, so they must last
 * until the drop is over.
 */
#include "board/mover.h"

#include "board/carried.h"
#include "board/drag_glow.h"
#include "board/group_drop.h"
#include "board/itemui.h"
#include "board/power_look.h"
#include "board/power_network.h"
#include "board/power_reach.h"
#include "board/tags.h"
#include "board/tile.h"
#include "effects/haptics.h"
#include "effects/sounds.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/view/camera.h"
#include "progress/tutorial_step.h"

namespace board {

namespace {

void play_effect(const engine::Ref<engine::ParticleEffect>& effect) {
  if (engine::ParticleEffect* e = effect.get()) e->play();
}

}  // namespace

void mover::describe(engine::Describe<mover>& d) {
  d.field("wavepos", &mover::wavepos)
      .field("hascard", &mover::hascard)
      .field("spos", &mover::spos)
      .field("offsetY", &mover::offsetY)
      .field("carriedRect", &mover::carriedRect)
      .field("holdermove", &mover::holdermove)
      .field("d1", &mover::d1)
      .field("d2", &mover::d2)
      .field("d3", &mover::d3)
      .field("dj1", &mover::dj1)
      .field("dj2", &mover::dj2)
      .field("dj3", &mover::dj3)
      .field("joined", &mover::joined)
      .field("tmpitem", &mover::tmpitem)
      .field("tmpt1", &mover::tmpt1)
      .field("tmpt2", &mover::tmpt2)
      .field("tmpt3", &mover::tmpt3)
      .field("starter", &mover::starter)
      .field("landing_marker", &mover::landing_marker);
}

// The host is looked up on this same object, and users of starter test it for null.
void mover::start() { starter = get<board::BuildHost>(); }

int mover::coins() const {
  board::BuildHost* battle = starter.get();
  // Without a host there are 0 coins, so an offer priced above 0 cannot be picked up.
  return battle ? battle->coins() : 0;
}

void mover::oncard(engine::GameObject& rect) {
  // A second press during a carry is ignored, since it would overwrite the start position and
  // price of the first.
  if (hascard) return;
  engine::GameObject* parent = rect.parent();
  // Pressing any member of a group picks up the whole holder.
  if (parent && parent->tag == board::kGroupTag) return pick_up_group(*parent);
  if (itemui* piece = rect.get<itemui>()) pick_up_piece(*piece);
}

// The group's price is its members' own, whether or not the leader has totalled them yet: what is
// tested here is what the drop charges.
void mover::pick_up_group(engine::GameObject& holder) {
  itemui* leader = board::leader_of(holder);
  if (!leader) return;
  const int price = board::group_price(holder);
  if (coins() < price) return warn_coins();
  carried_price_ = price;
  // Sends the later steps down their group paths and makes them ignore tmpitem, which may still
  // name a piece carried earlier.
  holdermove = true;
  carriedRect = holder;
  spos = holder.transform().position();
  hascard = true;
  // With its colliders on, the group would be struck by its own drop ray and by the rays its
  // members cast down.
  board::set_colliders_below(holder, false);
  if (!leader->tile) board::show_pricetag(*leader, false);
}

// A piece on the board moves for free; an offer needs its price.
void mover::pick_up_piece(itemui& piece) {
  bool on_board = static_cast<bool>(piece.tile);
  if (!on_board && coins() < piece.pricenum) return warn_coins();
  // A price of 0 marks a free move and also lets can_still_pay pass without a look at the coins.
  carried_price_ = on_board ? 0 : piece.pricenum;
  engine::GameObject& carried = piece.object();
  carriedRect = carried;
  spos = carried.transform().position();
  tmpitem = piece;
  hascard = true;
  board::set_own_colliders(carried, false);
  if (!on_board) board::show_pricetag(piece, false);
  // The board stands still while a piece is carried, so where it would be linked is known now.
  board::show_linkable_cells(piece);
}

engine::Vec3 mover::GetMouseWorldPosition() const {
  return drag_plane_point(world().service<engine::Input>().position());
}

engine::Vec3 mover::drag_plane_point(engine::Vec2 screen_point) const {
  engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return transform().position();
  // Depth along the view, so the drag plane is level with this object wherever the pointer is.
  float depth = camera->world_to_screen(transform().position()).z;
  return camera->screen_to_world(screen_point, depth);
}

void mover::update() {
  if (!hascard) return;
  // If the carried object has gone, there is nothing to send back, so the carry just ends.
  if (!carriedRect) return end_carry();
  const engine::Input& input = world().service<engine::Input>();
  if (input.held()) carry();
  if (input.released_this_frame()) drop();
}

engine::Vec2 mover::carry_point() const {
  engine::Vec2 pointer = world().service<engine::Input>().position();
  // The shift is in screen units: a pointer at (400, 300) with offsetY 50 gives (400, 350), for
  // both the drawing and the drop ray.
  return {pointer.x, pointer.y + offsetY};
}

// The carried object is drawn where its drop is probed, so it lands on the cell it is seen over.
void mover::carry() {
  engine::Transform& carried = carriedRect->transform();
  carried.set_position(drag_plane_point(carry_point()) + carried.up() * kCarryLift);
  if (!holdermove) show_merge_hint();
  show_landing();
}

std::optional<engine::RaycastHit> mover::board_hit() const {
  engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return std::nullopt;
  engine::Ray ray = camera->screen_to_ray(carry_point());
  // The ray is as long as the depth between the clip planes: near 0.3 and far 100 give 99.7.
  return world().service<engine::Physics>().raycast(ray, camera->far_clip - camera->near_clip);
}

// Applies the same cell tests as drop_on_cell, so the marker does not promise a cell the drop
// would refuse.
tile* mover::landing_cell() const {
  std::optional<engine::RaycastHit> hit = board_hit();
  if (!hit || hit->collider->tag() != board::kCellTag) return nullptr;
  tile* cell = hit->collider->object().in_parents<tile>();
  if (!cell || cell->blocked || cell->filled) return nullptr;
  // Left until last because it casts a ray for each member, and this runs on every frame of a
  // carry.
  if (holdermove && carriedRect && !board::group_fits(*this, *carriedRect)) return nullptr;
  return cell;
}

// The marker keeps its own height, above the cells and below what is carried.
void mover::show_landing() {
  engine::GameObject* marker = landing_marker.get();
  if (!marker) return;
  tile* cell = landing_cell();
  // No valid cell hides the marker instead of leaving it at its last spot.
  marker->set_active(cell != nullptr);
  if (!cell) return;
  engine::Vec3 spot = cell->transform().position();
  spot.y = marker->transform().position().y;
  marker->transform().set_position(spot);
  if (board::PowerLook* look = marker->get<board::PowerLook>()) show_landing_power(*look, *cell);
}

// A group's links are not foretold: its marker keeps the plain look.
void mover::show_landing_power(board::PowerLook& look, const tile& cell) const {
  itemui* piece = holdermove ? nullptr : tmpitem.get();
  itemui* core = piece ? piece->mainpropel.get() : nullptr;
  if (!core) return look.show_plain();
  look.show_powered(board::would_power(*core, *piece, cell));
}

bool mover::weapons_match(const itemui& target) const {
  // The target must stand on a cell, so a piece still on offer cannot be merged into.
  if (!target.tile || !carriedRect) return false;
  board::Weapon* theirs = target.weapon();
  // A group's weapon is its leader's, the first one under the holder.
  board::Weapon* ours = carriedRect->in_children<board::Weapon>();
  return theirs && ours && theirs->same_as(*ours);
}

void mover::show_merge_hint() {
  itemui* piece = tmpitem.get();
  engine::ParticleEffect* hint = piece ? piece->joinp.get() : nullptr;
  if (!hint) return;
  std::optional<engine::RaycastHit> hit = board_hit();
  if (!hit || hit->collider->tag() != board::kPieceTag) return hint->stop();
  itemui* target = hit->collider->object().in_parents<itemui>();
  // The playing test keeps the effect from being restarted on every frame spent over the same
  // piece.
  if (target && weapons_match(*target) && !hint->is_playing()) hint->play();
}

void mover::drop() {
  if (engine::GameObject* marker = landing_marker.get()) marker->set_active(false);
  std::optional<engine::RaycastHit> hit = board_hit();
  const std::string tag = hit ? hit->collider->tag() : std::string();
  if (tag == board::kCellTag) {
    drop_on_cell(hit->collider->object());
  } else if (tag == board::kPieceTag) {
    drop_on_piece(hit->collider->object());
  } else {
    send_back();
  }
  // Comes last because the handlers above still read the carried object, its price and the group
  // flag.
  end_carry();
}

void mover::drop_on_cell(engine::GameObject& struck) {
  tile* cell = struck.in_parents<tile>();
  // A piece's own cell stays marked filled during the carry, so releasing it there takes this way
  // back to where it started.
  if (!cell || cell->blocked || cell->filled) return send_back();
  if (holdermove) return place_group(cell->object());
  place(*cell);
}

void mover::drop_on_piece(engine::GameObject& struck) {
  itemui* target = struck.in_parents<itemui>();
  if (!target || !weapons_match(*target)) return send_back();
  // The struck piece only sets where the holder would go; the members' own probes decide whether
  // the group lands.
  if (holdermove) return place_group(target->object());
  merge(*target);
}

// --- what a release does

void mover::warn_coins() {
  if (board::BuildHost* battle = starter.get()) battle->warncoin();
}

// Coins can change while an offer is carried (a reroll by its key); a drop never takes them below 0.
bool mover::can_still_pay() {
  // Covers a price that was met at pick-up but no longer is: an offer at 30 with 20 coins left is
  // refused, while a price of 0 passes.
  if (carried_price_ <= 0 || coins() >= carried_price_) return true;
  warn_coins();
  return false;
}

void mover::place(tile& cell) {
  itemui* piece = tmpitem.get();
  // Tested before anything changes, so a refusal leaves the cell, the coins and the piece as they
  // were.
  if (!piece || !can_still_pay()) return send_back();
  hascard = false;
  engine::GameObject& moved = piece->object();
  moved.transform().set_position(cell.transform().position());
  board::set_own_colliders(moved, true);
  play_effect(piece->placed);
  // The old cell tells a move from a purchase, so this and the branch below must come before the
  // new cell is assigned.
  effects::play(piece->tile ? "place" : "purchase");
  if (tile* old = piece->tile.get()) {
    // The old cell is freed here, at the moment the move is certain, and not at pick-up.
    old->filled = false;
  } else {
    if (board::BuildHost* battle = starter.get()) battle->spend(carried_price_);
    engine::GameObject* offers = moved.parent();
    // A bought piece leaves the offers' object for that object's parent, so it no longer belongs
    // to the row of offers.
    if (offers && offers->parent()) moved.set_parent(offers->parent(), true);
  }
  piece->tile = &cell;
  cell.filled = true;
  cell.itemui = piece;
  // Connectors are checked once the cell is recorded, because neighbours are found through it, and
  // before the relight that depends on them.
  piece->checkbranch();
  board::relight_from_core(*piece);
  tutorial_after_place();
}

void mover::tutorial_after_place() {
  levelLoader.Loadtut();
  const int tut = levelLoader.tut;
  // The host is told of a placement at just these two tutorial steps.
  if (tut != progress::kTutorialFirstFight && tut != progress::kTutorialLastPlacement) return;
  if (board::BuildHost* battle = starter.get()) battle->tutorial_placed();
}

void mover::merge(itemui& target) {
  itemui* piece = tmpitem.get();
  if (!piece || !can_still_pay()) return send_back();
  hascard = false;
  effects::play("merge");
  effects::buzz(world(), effects::Buzz::Merge);
  piece->join(target);
  // A merge either frees the cell the piece stood on or charges for an offer, never both.
  if (tile* old = piece->tile.get()) {
    old->filled = false;
  } else if (board::BuildHost* battle = starter.get()) {
    battle->spend(carried_price_);
  }
  board::relight_from_core(*piece);
  tutorial_after_merge(target);
}

// The tutorial's merge locks the merged piece until the tutorial lets it go.
void mover::tutorial_after_merge(itemui& target) {
  levelLoader.Loadtut();
  if (levelLoader.tut != progress::kTutorialAwaitingMerge) return;
  // From here oncard ignores presses on the merged piece.
  target.no = true;
  if (board::BuildHost* battle = starter.get()) battle->tutorial_merged();
  levelLoader.tut = progress::kTutorialLastPlacement;
  // Each piece loads the step through a loader of its own, so the new value has to be saved to
  // reach them; from this step on, setprice gives offers a connector.
  levelLoader.Savetut();
}

// Undoes what picking up changed: position, colliders and, for something not yet on a cell, the
// price tag. The carrying state itself is left to end_carry.
void mover::send_back() {
  engine::GameObject* carried = carriedRect.get();
  if (!carried) return;
  effects::play("blocked");
  carried->transform().set_position(spos);
  if (holdermove) {
    // Must mirror the pick-up: a group had all the colliders below its holder turned off, a single
    // piece its own.
    board::set_colliders_below(*carried, true);
    itemui* leader = board::leader_of(*carried);
    if (leader && !leader->tile) board::show_pricetag(*leader, true);
    return;
  }
  board::set_own_colliders(*carried, true);
  itemui* piece = carried->get<itemui>();
  if (piece && !piece->tile) board::show_pricetag(*piece, true);
}

void mover::place_group(engine::GameObject& main_hit) {
  engine::GameObject* holder = carriedRect.get();
  if (!holder) return;
  board::probe_members(*this, *holder);
  if (board::every_member_found(*this) && can_still_pay()) return board::land_members(*this, *holder, main_hit);
  // A probe may have set some flags before it failed; left true, they could count a member as
  // found next time.
  d1 = d2 = d3 = false;
  send_back();
}

void mover::end_carry() {
  // Runs before the group flag is cleared, since during a group carry tmpitem may name an earlier
  // piece whose cells were not shown.
  if (itemui* piece = holdermove ? nullptr : tmpitem.get()) board::hide_linkable_cells(*piece);
  carried_price_ = 0;
  carriedRect = nullptr;
  holdermove = false;
  hascard = false;
}

}  // namespace board
