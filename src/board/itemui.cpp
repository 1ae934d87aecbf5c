#include "board/itemui.h"

#include "board/direction.h"
#include "board/mover.h"
#include "board/tile.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_effect.h"
#include "engine/ui/text.h"
#include "engine/core/world.h"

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

void itemui::play_branch(int direction, const char* state) {
  engine::GameObject* branch = branches[direction].get();
  if (!branch) return;
  if (auto* animator = branch->get<engine::Animator>()) animator->play(state);
}
