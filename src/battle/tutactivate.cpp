#include "battle/tutactivate.h"

#include "battle/starter.h"
#include "board/carried.h"
#include "board/itemui.h"
#include "board/tile.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace battle {

void tutactivate::describe(engine::Describe<tutactivate>& d) {
  d.field("tiles", &tutactivate::tiles)
      .field("reroll", &tutactivate::reroll)
      .field("tile1", &tutactivate::tile1)
      .field("tile2", &tutactivate::tile2)
      .field("fightbtn", &tutactivate::fightbtn)
      .field("masks", &tutactivate::masks)
      .op("step1deactive", &tutactivate::step1deactive)
      .op("step2deactive", &tutactivate::step2deactive)
      .op("step3deactive", &tutactivate::step3deactive)
      .op("step4deactive", &tutactivate::step4deactive)
      .op("nextmask", &tutactivate::nextmask);
}

void tutactivate::start() { levelLoader.Loadtutm(); }

// A cell whose collider is off cannot be found under a dragged piece, so nothing lands on it.
void tutactivate::set_cell(const engine::Ref<board::tile>& cell, bool accepts_drops) {
  if (board::tile* t = cell.get()) board::set_own_colliders(t->object(), accepts_drops);
}

void tutactivate::set_cells(bool accept_drops) {
  for (const engine::Ref<board::tile>& cell : tiles) set_cell(cell, accept_drops);
}

void tutactivate::set_fight_button(bool reacts) {
  if (engine::Button* button = fightbtn.get()) button->interactable = reacts;
}

void tutactivate::step1deactive() {
  set_cells(false);
  set_cell(tile1, true);
  set_fight_button(false);
}

void tutactivate::step2deactive() { set_cells(false); }

void tutactivate::step3deactive() {
  set_cells(false);
  set_cell(tile2, true);
  set_fight_button(false);
  starter* battle = get<starter>();
  engine::GameObject* offers = battle ? battle->genparent.get() : nullptr;
  engine::GameObject* second = offers && offers->child_count() > 1 ? offers->child(1) : nullptr;
  if (board::itemui* piece = second ? second->get<board::itemui>() : nullptr) piece->no = false;
}

void tutactivate::step4deactive() { set_cells(true); }

// A stored step outside the masks there are shows nothing and stores nothing.
void tutactivate::nextmask() {
  levelLoader.Loadtutm();
  const int next = levelLoader.tutmenu;
  if (next > kMasks - 1 || masks.empty()) return;
  if (next < 0 || next >= static_cast<int>(masks.size())) return;
  for (const engine::ObjectRef& mask : masks) {
    if (engine::GameObject* m = mask.get()) m->set_active(false);
  }
  if (engine::GameObject* shown = masks[next].get()) shown->set_active(true);
  levelLoader.tutmenu = next + 1;
  levelLoader.Savetutm();
}

void tutactivate::hide_reroll() {
  reroll_hidden_ = true;
  if (engine::GameObject* button = reroll.get()) button->set_active(false);
}

}  // namespace battle
