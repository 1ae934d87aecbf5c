// What a released single piece does: land on a free cell, merge into an equal placed piece, or go back.
#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "board/carried.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tile.h"
#include "engine/anim/animator.h"
#include "engine/input/camera.h"
#include "engine/anim/particle_effect.h"
#include "engine/ui/button.h"
#include "engine/core/world.h"

namespace {

constexpr int kTutorialPlaceStep = 1;
constexpr int kTutorialMergeStep = 2;
constexpr int kTutorialLastPlaceStep = 3;

void play_effect(const engine::Ref<engine::ParticleEffect>& effect) {
  if (engine::ParticleEffect* e = effect.get()) e->play();
}

void play_hand(starter* battle, const char* state) {
  engine::Animator* hand = battle ? battle->hand.get() : nullptr;
  if (hand) hand->play(state);
}

tutactivate* tutorial_of(starter* battle) { return battle ? battle->get<tutactivate>() : nullptr; }

}  // namespace

void mover::warn_coins() {
  engine::Camera* camera = engine::Camera::main(world());
  ingame* hud = camera ? camera->in_children<ingame>() : nullptr;
  if (hud) hud->warncoin();
}

void mover::restart_rails(itemui& piece) {
  itemui* core = piece.mainpropel.get();
  if (!core) return;
  core->done = false;
  core->donefalse();
}

void mover::place(tile& cell) {
  itemui* piece = tmpitem.get();
  if (!piece) return send_back();
  hascard = false;
  engine::GameObject& moved = piece->object();
  moved.transform().set_position(cell.transform().position());
  board::set_own_colliders(moved, true);
  play_effect(piece->placed);
  if (tile* old = piece->tile.get()) {
    old->filled = false;
  } else {
    if (::starter* battle = starter.get()) battle->deccoin(piece->pricenum);
    engine::GameObject* offers = moved.parent();
    if (offers && offers->parent()) moved.set_parent(offers->parent(), true);
  }
  piece->tile = &cell;
  cell.filled = true;
  cell.itemui = piece;
  piece->checkbranch();
  restart_rails(*piece);
  tutorial_after_place();
}

void mover::tutorial_after_place() {
  levelLoader.Loadtut();
  if (levelLoader.tut != kTutorialPlaceStep && levelLoader.tut != kTutorialLastPlaceStep) return;
  if (tutactivate* tutorial = tutorial_of(starter.get())) {
    if (engine::Button* fight = tutorial->fightbtn.get()) fight->enabled = fight->interactable = true;
    tutorial->step2deactive();
  }
  play_hand(starter.get(), "handfightbtn");
}

void mover::merge(itemui& target) {
  itemui* piece = tmpitem.get();
  if (!piece) return send_back();
  hascard = false;
  piece->join(target);
  if (tile* old = piece->tile.get()) {
    old->filled = false;
  } else if (::starter* battle = starter.get()) {
    battle->deccoin(piece->pricenum);
  }
  restart_rails(*piece);
  tutorial_after_merge(target);
}

// The tutorial's merge locks the merged piece until the tutorial lets it go.
void mover::tutorial_after_merge(itemui& target) {
  levelLoader.Loadtut();
  if (levelLoader.tut != kTutorialMergeStep) return;
  target.no = true;
  if (tutactivate* tutorial = tutorial_of(starter.get())) tutorial->step3deactive();
  play_hand(starter.get(), "handtut2");
  levelLoader.tut += 1;
  levelLoader.Savetut();
}

void mover::send_back() {
  engine::GameObject* carried = carriedRect.get();
  if (!carried) return;
  carried->transform().set_position(spos);
  if (holdermove) {
    board::set_colliders_below(*carried, true);
    itemui* leader = board::leader_of(*carried);
    if (leader && !leader->tile) board::show_pricetag(*leader, true);
    return;
  }
  board::set_own_colliders(*carried, true);
  itemui* piece = carried->get<itemui>();
  if (piece && !piece->tile) board::show_pricetag(*piece, true);
}
