#include "board/mover.h"

#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/carried.h"
#include "board/itemui.h"
#include "board/tags.h"
#include "board/tile.h"
#include "combat/shootitem.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/particle_effect.h"
#include "platform/world.h"

void mover::describe(platform::Describe<mover>& d) {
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
      .field("starter", &mover::starter);
}

void mover::start() { starter = get<::starter>(); }

int mover::coins() const {
  ::starter* battle = starter.get();
  ::wavegen* generator = battle ? battle->wavegen.get() : nullptr;
  return generator ? generator->coinstart : 0;
}

void mover::oncard(platform::GameObject& rect) {
  if (hascard) return;
  platform::GameObject* parent = rect.parent();
  if (parent && parent->tag == board::kGroupTag) return pick_up_group(*parent);
  if (itemui* piece = rect.get<itemui>()) pick_up_piece(*piece);
}

void mover::pick_up_group(platform::GameObject& holder) {
  itemui* leader = board::leader_of(holder);
  if (!leader) return;
  if (coins() < leader->totalprice) return warn_coins();
  holdermove = true;
  carriedRect = holder;
  spos = holder.transform().position();
  hascard = true;
  board::set_colliders_below(holder, false);
  if (!leader->tile) board::show_pricetag(*leader, false);
}

// A piece on the board moves for free; an offer needs its price.
void mover::pick_up_piece(itemui& piece) {
  bool on_board = static_cast<bool>(piece.tile);
  if (!on_board && coins() < piece.pricenum) return warn_coins();
  platform::GameObject& carried = piece.object();
  carriedRect = carried;
  spos = carried.transform().position();
  tmpitem = piece;
  hascard = true;
  board::set_own_colliders(carried, false);
  if (!on_board) board::show_pricetag(piece, false);
}

platform::Vec3 mover::GetMouseWorldPosition() const {
  platform::Camera* camera = platform::Camera::main(world());
  if (!camera) return transform().position();
  // Depth along the view, so the drag plane is level with this object wherever the pointer is.
  float depth = camera->world_to_screen(transform().position()).z;
  return camera->screen_to_world(world().service<platform::Input>().position(), depth);
}

void mover::update() {
  if (!hascard) return;
  if (!carriedRect) return end_carry();
  const platform::Input& input = world().service<platform::Input>();
  if (input.held()) carry();
  if (input.released_this_frame()) drop();
}

void mover::carry() {
  platform::Transform& carried = carriedRect->transform();
  carried.set_position(GetMouseWorldPosition() + carried.up() * kCarryLift);
  if (!holdermove) show_merge_hint();
}

std::optional<platform::RaycastHit> mover::board_hit() const {
  platform::Camera* camera = platform::Camera::main(world());
  if (!camera) return std::nullopt;
  platform::Vec2 pointer = world().service<platform::Input>().position();
  platform::Ray ray = camera->screen_to_ray({pointer.x, pointer.y + offsetY});
  return world().service<platform::Physics>().raycast(ray, camera->far_clip - camera->near_clip);
}

bool mover::weapons_match(const itemui& target) const {
  if (!target.tile || !carriedRect) return false;
  shootitem* theirs = target.weapon();
  // A group's weapon is its leader's, the first one under the holder.
  shootitem* ours = carriedRect->in_children<shootitem>();
  return theirs && ours && theirs->itemlevel == ours->itemlevel && theirs->itemnum == ours->itemnum;
}

void mover::show_merge_hint() {
  itemui* piece = tmpitem.get();
  platform::ParticleEffect* hint = piece ? piece->joinp.get() : nullptr;
  if (!hint) return;
  std::optional<platform::RaycastHit> hit = board_hit();
  if (!hit || hit->collider->tag() != board::kPieceTag) return hint->stop();
  itemui* target = hit->collider->object().in_parents<itemui>();
  if (target && weapons_match(*target) && !hint->is_playing()) hint->play();
}

void mover::drop() {
  std::optional<platform::RaycastHit> hit = board_hit();
  const std::string tag = hit ? hit->collider->tag() : std::string();
  if (tag == board::kCellTag) {
    drop_on_cell(hit->collider->object());
  } else if (tag == board::kPieceTag) {
    drop_on_piece(hit->collider->object());
  } else {
    send_back();
  }
  end_carry();
}

void mover::drop_on_cell(platform::GameObject& struck) {
  tile* cell = struck.in_parents<tile>();
  if (!cell || cell->blocked || cell->filled) return send_back();
  if (holdermove) return place_group(cell->object());
  place(*cell);
}

void mover::drop_on_piece(platform::GameObject& struck) {
  itemui* target = struck.in_parents<itemui>();
  if (!target || !weapons_match(*target)) return send_back();
  if (holdermove) return place_group(target->object());
  merge(*target);
}

void mover::end_carry() {
  carriedRect = nullptr;
  holdermove = false;
  hascard = false;
}
