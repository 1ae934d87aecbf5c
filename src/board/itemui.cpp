#include "board/itemui.h"

#include "board/direction.h"
#include "board/mover.h"
#include "board/power_network.h"
#include "board/tile.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

void itemui::describe(engine::Describe<itemui>& d) {
  d.field("fullscale", &itemui::fullscale)
      .field("mover", &itemui::mover)
      .field("wavegen", &itemui::wavegen)
      .field("mainpropel", &itemui::mainpropel)
      .field("tile", &itemui::tile)
      .field("propel", &itemui::propel)
      .field("done", &itemui::done)
      .field("done1", &itemui::done1)
      .field("branches", &itemui::branches)
      .field("placed", &itemui::placed)
      .field("joinp", &itemui::joinp)
      .field("items", &itemui::items)
      .field("itemsprice", &itemui::itemsprice)
      .field("totalprice", &itemui::totalprice)
      .field("pricetext", &itemui::pricetext)
      .field("pricenum", &itemui::pricenum)
      .field("no", &itemui::no)
      .field("levels", &itemui::levels)
      .op("checkall", &itemui::checkall)
      .op("setprice", &itemui::setprice)
      .op("setprice1", &itemui::setprice1)
      .op("checkprice", &itemui::checkprice)
      .op("oncard", &itemui::oncard)
      .op("donefalse", &itemui::donefalse)
      .op("checkrun", &itemui::checkrun)
      .op("checkrundelay", &itemui::checkrundelay)
      .op("railoff", &itemui::railoff)
      .op("checkattack", &itemui::checkattack)
      .op("checkattackdelay", &itemui::checkattackdelay)
      .op("checkbranch", &itemui::checkbranch);
}

void itemui::start() { invoke(&itemui::checkall, kSetupDelay); }

void itemui::on_pointer_down() {
  if (hooked_) oncard();
}

void itemui::oncard() {
  if (no) return;
  if (::mover* controller = mover.get()) controller->oncard(object());
}

board::Weapon* itemui::weapon() const { return in_children<board::Weapon>(); }

engine::GameObject* itemui::pricetag() const {
  engine::Text* label = pricetext.get();
  return label ? label->object().parent() : nullptr;
}

bool itemui::has_branch(int direction) const {
  if (direction < 0 || direction >= board::kDirectionCount) return false;
  engine::GameObject* branch = branches[direction].get();
  return branch && branch->active_self();
}

itemui* itemui::neighbour(int direction) const {
  ::tile* cell = tile.get();
  ::tile* next = cell ? cell->neighbour(direction) : nullptr;
  itemui* piece = next ? next->occupant() : nullptr;
  return piece && !piece->propel && piece != this ? piece : nullptr;
}

void itemui::donefalse() { board::restart_rail_walk(*this); }
void itemui::checkrun() { board::rail_walk_step(*this); }
void itemui::checkrundelay() { invoke(&itemui::checkrun, kRailStep); }
void itemui::railoff() { board::unlight_rails(*this); }
void itemui::checkattack() { board::attack_walk_step(*this); }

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

void itemui::checkbranch() { board::drop_facing_connectors(*this); }
void itemui::join(itemui& target) { board::merge_into(*this, target); }
