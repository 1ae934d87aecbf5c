/*
 * Gates the tutorial battle by switching cell colliders and moving one glow, so that a dragged
 * piece finds only the cells a step allows. Each step method sets the state of all the cells anew,
 * whatever the step before it left. Steps 1 and 3 also turn the fight button off; turning it on
 * again is left to the callers of set_fight_button. The captions and the help masks run apart from
 * the steps: say and ask_for_fight share the caption panel, and nextmask works from a stored
 * counter.
 */
#include "battle/tutactivate.h"

#include <algorithm>
#include <string>

#include "battle/starter.h"
#include "battle/tutorial_captions.h"
#include "board/carried.h"
#include "board/itemui.h"
#include "board/tile.h"
#include "engine/core/reflection.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace battle {

void tutactivate::describe(engine::Describe<tutactivate>& d) {
  d.field("tiles", &tutactivate::tiles)
      .field("reroll", &tutactivate::reroll)
      .field("tile1", &tutactivate::tile1)
      .field("tile2", &tutactivate::tile2)
      .field("fightbtn", &tutactivate::fightbtn)
      .field("masks", &tutactivate::masks)
      .field("caption", &tutactivate::caption)
      .field("cellglow", &tutactivate::cellglow)
      .op("step1deactive", &tutactivate::step1deactive)
      .op("step2deactive", &tutactivate::step2deactive)
      .op("step3deactive", &tutactivate::step3deactive)
      .op("step4deactive", &tutactivate::step4deactive)
      .op("nextmask", &tutactivate::nextmask)
      .op("ask_for_fight", &tutactivate::ask_for_fight);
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
  // The whole row is shut before the one cell is opened; the other way round, a tile1 that is also
  // listed in `tiles` would be shut again.
  set_cells(false);
  set_cell(tile1, true);
  set_fight_button(false);
  glow_on(tile1);
}

void tutactivate::step2deactive() {
  set_cells(false);
  engine::show(cellglow, false);
}

void tutactivate::step3deactive() {
  set_cells(false);
  set_cell(tile2, true);
  set_fight_button(false);
  glow_on(tile2);
  starter* battle = get<starter>();
  // The second offer is the child at index 1, so at least two children are needed; with fewer, the
  // cells and the glow are still set and only `no` stays as it was.
  engine::GameObject* offers = battle ? battle->genparent.get() : nullptr;
  engine::GameObject* second = offers && offers->child_count() > 1 ? offers->child(1) : nullptr;
  if (board::itemui* piece = second ? second->get<board::itemui>() : nullptr) piece->no = false;
}

void tutactivate::step4deactive() {
  set_cells(true);
  engine::show(cellglow, false);
}

void tutactivate::glow_on(const engine::Ref<board::tile>& cell) {
  engine::GameObject* glow = cellglow.get();
  board::tile* open = cell.get();
  if (!glow || !open) return;
  engine::Vec3 spot = open->transform().position();
  // The glow keeps its own height and takes only x and z from the cell.
  spot.y = glow->transform().position().y;
  glow->transform().set_position(spot);
  glow->set_active(true);
}

void tutactivate::say(std::string_view text) {
  engine::GameObject* panel = caption.get();
  if (!panel) return;
  if (auto* label = panel->in_children<engine::Text>(true)) label->set_text(std::string(text));
  panel->set_active(!text.empty());
}

void tutactivate::explain_power() {
  say(kPowerCaption);
  // The follow-up runs three seconds later and checks the caption for itself, so nothing has to be
  // undone if the tutorial moves on before then.
  invoke(&tutactivate::ask_for_fight, kPowerCaptionSeconds);
}

// Delayed calls are never cancelled: a caption that has moved on since stays as it is.
void tutactivate::ask_for_fight() {
  engine::GameObject* panel = caption.get();
  auto* label = panel ? panel->in_children<engine::Text>(true) : nullptr;
  if (panel && panel->active_self() && label && label->text == kPowerCaption) say(kFightCaption);
}

// Once every hint has been shown the help starts again from the first; a stored step outside the masks
// there are starts again too.
void tutactivate::nextmask() {
  levelLoader.Loadtutm();
  if (masks.empty()) return;
  // Fewer than six masks shorten the cycle; masks after the sixth are put out below but not shown.
  const int shown_masks = std::min(kMasks, static_cast<int>(masks.size()));
  int next = levelLoader.tutmenu;
  if (next < 0 || next >= shown_masks) next = 0;
  for (const engine::ObjectRef& mask : masks) {
    if (engine::GameObject* m = mask.get()) m->set_active(false);
  }
  if (engine::GameObject* shown = masks[next].get()) shown->set_active(true);
  // The stored number is the index of the mask to show next. With six masks, a stored 5 shows the
  // sixth and saves 6; the next call finds 6 out of range, shows the first and saves 1.
  levelLoader.tutmenu = next + 1;
  levelLoader.Savetutm();
}

void tutactivate::hide_reroll() {
  // The flag is set even when the button object is gone, so reroll_hidden() does not depend on it.
  reroll_hidden_ = true;
  if (engine::GameObject* button = reroll.get()) button->set_active(false);
}

}  // namespace battle
