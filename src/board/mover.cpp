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
  if (parent && parent->tag == board::kGroupTag) {
    itemui* leader = board::leader_of(*parent);
    if (!leader) return;
    if (coins() < leader->totalprice) return warn_coins();
    holdermove = true;
    carriedRect = parent;
    spos = parent->transform().position();
    hascard = true;
    board::set_colliders_below(*parent, false);
    if (!leader->tile) board::show_pricetag(*leader, false);
    return;
  }
  itemui* piece = rect.get<itemui>();
  if (!piece) return;
  bool bought = static_cast<bool>(piece->tile);
  if (!bought && coins() < piece->pricenum) return warn_coins();
  carriedRect = rect;
  spos = rect.transform().position();
  tmpitem = piece;
  hascard = true;
  board::set_own_colliders(rect, false);
  if (!bought) board::show_pricetag(*piece, false);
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

namespace {

shootitem* carried_weapon(platform::GameObject& carried) { return carried.in_children<shootitem>(); }

}  // namespace

bool mover::weapons_match(const itemui& target) const {
  if (!target.tile || !carriedRect) return false;
  shootitem* theirs = target.weapon();
  shootitem* ours = carried_weapon(*carriedRect);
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
  std::string tag = hit ? hit->collider->tag() : std::string();
  platform::GameObject& struck = hit ? hit->collider->object() : object();
  if (tag == board::kCellTag) {
    tile* cell = struck.in_parents<tile>();
    if (!cell || cell->blocked || cell->filled) {
      send_back();
    } else if (holdermove) {
      place_group(cell->object());
    } else {
      place(*cell);
    }
  } else if (itemui* target = tag == board::kPieceTag ? struck.in_parents<itemui>() : nullptr;
             target && weapons_match(*target)) {
    if (holdermove) {
      place_group(target->object());
    } else {
      merge(*target);
    }
  } else {
    send_back();
  }
  end_carry();
}

void mover::end_carry() {
  carriedRect = nullptr;
  holdermove = false;
  hascard = false;
}
