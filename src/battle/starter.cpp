/*
 * Runs a battle as a cycle of build phase and fight. start prepares layout, bonuses, core piece
 * and health; fight then locks the pieces and releases the weapons, and stopfight reverses that.
 * The coin balance is kept in the wave generator's `coinstart`, and the coin methods here change
 * it and refresh the counter. Base damage and healing both end in updhp, which also reports
 * defeat. The tutorial step is kept in storage and reloaded before most decisions, so a change of
 * step has to be saved before the hand or the offers are updated.
 */
#include "battle/starter.h"

#include <algorithm>

#include "battle/chest.h"
#include "battle/coinfloat.h"
#include "battle/golden_core.h"
#include "battle/ingame.h"
#include "battle/level_layout.h"
#include "battle/offers.h"
#include "battle/screencanv.h"
#include "battle/tutactivate.h"
#include "battle/tutorial_captions.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/tile.h"
#include "combat/shootitem.h"
#include "combat/upgradecards.h"
#include "effects/haptics.h"
#include "effects/sounds.h"
#include "engine/anim/animator.h"
#include "engine/anim/camera_shake.h"
#include "engine/core/number_text.h"
#include "engine/core/reflection.h"
#include "engine/core/saturating.h"
#include "engine/core/show.h"
#include "engine/core/shuffle_list.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/view/camera.h"
#include "progress/bonuses_in_play.h"
#include "progress/tutorial_step.h"

namespace battle {

namespace {

// An empty bar for a base without a usable maximum, rather than a division by zero.
float health_fraction(float health, float maximum) { return maximum > 0 ? health / maximum : 0.0f; }

// The animation controller of the core piece's second child, which spins while the core is powered.
engine::Animator* core_spinner(const board::itemui* core) {
  engine::GameObject* spinner = core ? core->object().child(1) : nullptr;
  return spinner ? spinner->get<engine::Animator>() : nullptr;
}

// The weapon's own link wins; the search through its parents serves weapons whose link is unset.
// The result can still be null.
board::itemui* piece_of(const combat::shootitem& weapon) {
  if (board::itemui* piece = weapon.itemui.get()) return piece;
  return weapon.in_parents<board::itemui>();
}

}  // namespace

void starter::describe(engine::Describe<starter>& d) {
  d.field("panelanim", &starter::panelanim)
      .field("propelmain", &starter::propelmain)
      .field("propels", &starter::propels)
      .field("hex", &starter::hex)
      .field("genparent", &starter::genparent)
      .field("genpoints", &starter::genpoints)
      .field("itemp", &starter::itemp)
      .field("itemp2", &starter::itemp2)
      .field("wavegen", &starter::wavegen)
      .field("cointxt", &starter::cointxt)
      .field("basehp", &starter::basehp)
      .field("basefhp", &starter::basefhp)
      .field("baseslider", &starter::baseslider)
      .field("upgradecards", &starter::upgradecards)
      .field("lockg", &starter::lockg)
      .field("hand", &starter::hand)
      .field("levels", &starter::levels)
      .field("tiles", &starter::tiles)
      .op("enstarter", &starter::enstarter)
      .op("blockon", &starter::blockon)
      .op("block", &starter::block)
      .op("basehit", &starter::basehit)
      .op("basehit1", &starter::basehit1)
      .op("updhp", &starter::updhp)
      .op("hpupdate", &starter::hpupdate)
      .op("addcoin", &starter::addcoin)
      .op("deccoin", &starter::deccoin)
      .op("genrandom", &starter::genrandom)
      .op("genrandomtut", &starter::genrandomtut)
      .op("reroll", &starter::reroll)
      .op("fight", &starter::fight)
      .op("stopfight", &starter::stopfight)
      .op("lockon", &starter::lockon);
}

// --- set-up

void starter::start() {
  // The order below matters: the layout must be shown before the core is seated or cells are
  // collected, and enstarter must choose the core before it is seated or gilded.
  levelLoader.LoadLevel();
  const int level = levelLoader.level;
  show_layout(level);
  // Level 0 restarts the tutorial whatever step was stored. It is saved because enstarter loads
  // the step again.
  if (level == 0) {
    levelLoader.tut = progress::kTutorialStarting;
    levelLoader.Savetut();
  }
  // A generator found below this object replaces the configured one. This comes before
  // take_bonuses, which adds the starting coins to it.
  if (battle::wavegen* found = in_children<battle::wavegen>()) wavegen = found;
  take_bonuses();
  write_coins();
  enstarter();
  seat_core_piece();
  // Reads the bonuses that take_bonuses has put into the world, so it cannot move ahead of that
  // call.
  if (board::itemui* core = propelmain.get(); core && progress::battle_bonuses(world()).golden_core) {
    battle::gild_core_piece(*core);
  }
  levelLoader.Loadhp();
  basehp = levelLoader.hp;
  basefhp = levelLoader.hp;
  set_health_bar(1.0f, engine::float_text(basehp));
  upgradecards = get<combat::upgradecards>();
  // Shuffling makes the cells random, since block takes them from the front of the list. Cells
  // listed by the scene are used as they are; otherwise the shown layout supplies them.
  if (level >= kFirstBlockingLevel) {
    if (tiles.empty()) collect_layout_cells();
    engine::ShuffleList(tiles, world().random());
    invoke(&starter::blockon, kBlockDelay);
  }
}

// What the menu's progress gives this battle, read once: the fight's components consult it from here on.
void starter::take_bonuses() {
  const progress::BattleBonuses bonuses = progress::read_battle_bonuses();
  progress::hold_battle_bonuses(world(), bonuses);
  free_rerolls_ = bonuses.free_rerolls;
  if (free_rerolls_ > 0) write_reroll_price();
  if (battle::wavegen* generator = wavegen.get()) {
    generator->coinstart = engine::saturating_add(generator->coinstart, bonuses.starting_coins);
  }
}

// A stored level past either end of `levels` shows the nearest layout; the stored value stays as it is.
void starter::show_layout(int level) {
  if (levels.empty()) return;
  int last = static_cast<int>(levels.size()) - 1;
  // With five layouts, level 7 shows index 4 and a negative level shows index 0.
  shown_layout_ = levels[std::clamp(level, 0, last)];
  engine::show(shown_layout_, true);
}

// One scene holds every layout, so unless the scene lists them the cells to close are the shown layout's.
void starter::collect_layout_cells() {
  engine::GameObject* layout = shown_layout_.get();
  if (!layout) return;
  for (board::tile* cell : layout->all_in_children<board::tile>(true)) tiles.emplace_back(cell);
}

// Candidate core pieces serve every layout, so the chosen one moves to the layout's core cell.
void starter::seat_core_piece() {
  engine::GameObject* layout = shown_layout_.get();
  LevelLayout* plan = layout ? layout->get<LevelLayout>() : nullptr;
  board::tile* cell = plan ? plan->core.get() : nullptr;
  board::itemui* core = propelmain.get();
  if (!cell || !core) return;
  core->tile = cell;
  engine::Vec3 spot = cell->transform().position();
  // The core keeps its own height and moves only in x and z, so it does not sink to the cell's
  // level.
  spot.y = core->transform().position().y;
  core->transform().set_position(spot);
}

void starter::enstarter() {
  levelLoader.Loadtut();
  // Past the tutorial's starting step the core is drawn at random from `propels`; in that step it
  // is the first entry.
  if (levelLoader.tut != progress::kTutorialStarting) {
    choose_core_piece(world().random().range(0, static_cast<int>(propels.size())));
    return;
  }
  // The new step is saved before the hand appears, because point_hand reloads it to pick the
  // caption.
  levelLoader.tut += 1;
  levelLoader.Savetut();
  show_hand("handchestopen");
  // The only lit button would send the first wave at an empty board.
  if (tutactivate* tutorial = get<tutactivate>()) tutorial->set_fight_button(false);
  choose_core_piece(0);
}

void starter::choose_core_piece(int index) {
  // An index out of range or an empty entry leaves `propelmain` as it was, so a core set in the
  // scene stays in use.
  if (index < 0 || index >= static_cast<int>(propels.size())) return;
  engine::GameObject* chosen = propels[index].get();
  if (!chosen) return;
  chosen->set_active(true);
  propelmain = chosen->in_children<board::itemui>();
}

// The upper bound is exclusive, so one to three cells are asked for.
void starter::blockon() { block(world().random().range(1, 4)); }

// A filled cell among the first `blocknum` is skipped, not replaced.
void starter::block(int blocknum) {
  // Asking for 3 with only two cells listed looks at two. If one of those is filled, a single cell
  // is closed.
  int count = std::min(blocknum, static_cast<int>(tiles.size()));
  for (int i = 0; i < count; ++i) {
    board::tile* cell = tiles[i].get();
    if (!cell || cell->filled) continue;
    cell->blocked = true;
    if (engine::GameObject* marker = cell->object().child(0)) marker->set_active(true);
  }
}

// --- base health

void starter::basehit() { hit_base(kWalkerHit); }
void starter::basehit1() { hit_base(kProjectileHit); }

// Hits after defeat are ignored: updhp has clamped the health at 0.
void starter::hit_base(float damage) {
  // Written as a negation so that a health that is not a number is turned away as well, which
  // `basehp <= 0` would let through.
  if (!(basehp > 0)) return;
  effects::play("base-hit");
  effects::buzz(world(), effects::Buzz::BaseHit);
  if (engine::Camera* camera = engine::Camera::main(world())) {
    if (auto* shake = camera->object().get<engine::CameraShake>()) shake->induce_stress(kHitShake);
  }
  // The bonus is a factor on the damage: at 0.5 a walker's hit of 1 takes 0.5 health, and at 1 the
  // full amount.
  basehp -= damage * progress::battle_bonuses(world()).damage_taken;
  updhp();
}

// The HUD canvas makes the icon: the first one on the main camera's object or below it.
void starter::show_coin_icon(engine::Vec3 world_point) {
  engine::Camera* camera = engine::Camera::main(world());
  screencanv* canvas = camera ? camera->object().in_children<screencanv>() : nullptr;
  if (canvas) canvas->coingen(world_point);
}

void starter::heal_base(float amount) {
  // Healing stops at the full health: 8 of 10 healed by 5 gives 10, not 13.
  basehp = std::min(basehp + amount, basefhp);
  updhp();
}

// Whatever lowers the base's health has to finish here, as this is where health at or below zero
// becomes a defeat.
void starter::updhp() {
  set_health_bar(health_fraction(basehp, basefhp), engine::whole_text(basehp));
  if (basehp > 0) return;
  basehp = 0;
  // Only the bar is emptied; without a label the text set above stays.
  set_health_bar(0.0f, std::nullopt);
  if (ingame* hud = find_hud()) hud->loseon();
}

// Repaints the bar and its label from the current values without testing for defeat, and shows the
// health through float_text where updhp uses whole_text.
void starter::hpupdate() { set_health_bar(health_fraction(basehp, basefhp), engine::float_text(basehp)); }

void starter::set_health_bar(float fraction, std::optional<std::string> label) {
  engine::Slider* bar = baseslider.get();
  if (!bar) return;
  bar->set_value(fraction);
  if (!label) return;
  if (auto* text = bar->in_children<engine::Text>()) text->set_text(*label);
}

ingame* starter::find_hud() const {
  // The HUD is looked for from the main camera's object downwards on each call. Without a camera
  // the result is null, and callers then skip their HUD step.
  engine::Camera* camera = engine::Camera::main(world());
  return camera ? camera->object().in_children<ingame>() : nullptr;
}

// --- coins

void starter::addcoin(int coin) {
  battle::wavegen* generator = wavegen.get();
  if (!generator) return;
  // Saturating addition keeps a very large balance at the limit instead of letting it wrap round
  // to a negative one.
  generator->coinstart = engine::saturating_add(generator->coinstart, coin);
  write_coins();
  pop_coins();
}

void starter::deccoin(int coin) {
  battle::wavegen* generator = wavegen.get();
  if (!generator) return;
  // Nothing here asks whether the balance covers the amount, so a caller that must not overspend
  // checks coins() first.
  generator->coinstart = engine::saturating_sub(generator->coinstart, coin);
  write_coins();
  show_spent(coin);
}

void starter::write_coins() {
  battle::wavegen* generator = wavegen.get();
  engine::Text* label = cointxt.get();
  if (generator && label) label->set_text(std::to_string(generator->coinstart));
}

void starter::pop_coins() {
  engine::Text* label = cointxt.get();
  if (auto* animator = label ? label->get<engine::Animator>() : nullptr) animator->play("scale");
}

void starter::show_spent(int coins) {
  engine::Camera* camera = engine::Camera::main(world());
  if (auto* floats = camera ? camera->object().in_children<coinfloat>() : nullptr) floats->spent(coins);
}

int starter::coins() const {
  battle::wavegen* generator = wavegen.get();
  // Without a generator the balance reads as 0, so a comparison with a positive price fails.
  return generator ? generator->coinstart : 0;
}

void starter::warncoin() {
  if (ingame* hud = find_hud()) hud->warncoin();
}

engine::GameObject* starter::wave_parent() {
  battle::wavegen* generator = wavegen.get();
  return generator ? generator->wavepos.get() : nullptr;
}

// --- the tutorial's answers to drops

void starter::tutorial_placed() {
  tutactivate* tutorial = get<tutactivate>();
  if (tutorial) {
    tutorial->set_fight_button(true);
    tutorial->step2deactive();
  }
  point_hand("handfightbtn");
  // The step compared here is fresh, since point_hand has just reloaded it.
  if (tutorial && levelLoader.tut == progress::kTutorialFirstFight) tutorial->explain_power();
}

void starter::tutorial_merged() {
  if (tutactivate* tutorial = get<tutactivate>()) tutorial->step3deactive();
  point_hand("handtut2");
}

// --- offers

void starter::use_free_reroll() {
  // With none left the call changes nothing, so the count cannot fall below zero.
  if (free_rerolls_ <= 0) return;
  --free_rerolls_;
  // Using the last free reroll changes the label from "Reroll free" to "Reroll 5".
  write_reroll_price();
}

// The reroll button is the chest's; its label tells whether the next reroll costs coins.
void starter::write_reroll_price() {
  // The label is reached through the chest on `lockg`; if a link on the way is missing, nothing is
  // written.
  engine::GameObject* box = lockg.get();
  battle::chest* opener = box ? box->get<battle::chest>() : nullptr;
  engine::GameObject* button = opener ? opener->reroll.get() : nullptr;
  engine::Text* label = button ? button->in_children<engine::Text>(true) : nullptr;
  if (!label) return;
  label->set_text(has_free_reroll() ? "Reroll free" : "Reroll " + std::to_string(kRerollPrice));
}

void starter::genrandom() { battle::lay_out_offers(*this); }
void starter::genrandomtut() { battle::lay_out_tutorial_offers(*this); }
void starter::reroll() {
  effects::play("reroll");
  battle::reroll_offers(*this);
}

// --- fight

// The fight button and its key do nothing while a fight runs or once the battle is over.
void starter::fight() {
  if (fighting_) return;
  if (ingame* hud = find_hud(); hud && hud->over()) return;
  // Set before the rest of the work, so that a second call finds the fight already running and
  // returns at the top.
  fighting_ = true;
  if (battle::wavegen* generator = wavegen.get()) generator->checkwave();
  if (engine::Animator* panel = panelanim.get()) panel->set_bool("fight", true);
  board::itemui* core = propelmain.get();
  if (engine::Animator* spinner = core_spinner(core)) spinner->play("Propel");
  if (core) core->done1 = false;
  battle::destroy_offers(*this);
  hide_hand();
  // The step is loaded afresh, then a tutorial at its last placement is closed for good by saving
  // the final step.
  levelLoader.Loadtut();
  if (levelLoader.tut == progress::kTutorialLastPlacement) {
    levelLoader.tut = progress::kTutorialOver;
    levelLoader.Savetut();
    if (tutactivate* tutorial = get<tutactivate>()) tutorial->step4deactive();
  }
  for (combat::shootitem* weapon : board_weapons()) {
    // Locks the piece against being picked up while the fight runs; stopfight lifts the lock
    // again.
    if (board::itemui* piece = piece_of(*weapon)) piece->no = true;
    weapon->fightoff = false;
  }
  // Comes after the loop, when the weapons gathered from the board have already had `fightoff`
  // cleared.
  if (core) core->checkattack();
}

void starter::stopfight() {
  fighting_ = false;
  if (engine::Animator* panel = panelanim.get()) panel->set_bool("fight", false);
  if (engine::Animator* spinner = core_spinner(propelmain.get())) spinner->play("idle");
  // Shows `lockg` again half a second later, through lockon.
  invoke(&starter::lockon, kLockDelay);
  for (combat::shootitem* weapon : board_weapons()) {
    weapon->shootoff();
    if (board::itemui* piece = piece_of(*weapon)) piece->no = false;
  }
  levelLoader.Loadtut();
  // The first fight is over, so the tutorial moves on to waiting for a merge. lay_out_offers
  // treats that step like the one before and gives the fixed pieces once more.
  if (levelLoader.tut == progress::kTutorialFirstFight) {
    levelLoader.tut = progress::kTutorialAwaitingMerge;
    levelLoader.Savetut();
    show_hand("handchestopen");
  }
}

void starter::lockon() { engine::show(lockg, true); }

std::vector<combat::shootitem*> starter::board_weapons() const {
  engine::GameObject* board = hex.get();
  // Without a board root the list is empty, so the loops in fight and stopfight simply do nothing.
  return board ? board->all_in_children<combat::shootitem>() : std::vector<combat::shootitem*>{};
}

void starter::show_hand(const char* state) {
  // hide_hand may have switched the object off, so it is made active before the state is played on
  // it.
  if (engine::Animator* animator = hand.get()) animator->object().set_active(true);
  point_hand(state);
}

// The caption follows the hand: it says in words what the hand points to.
void starter::point_hand(const char* state) {
  if (engine::Animator* animator = hand.get()) animator->play(state);
  // Reloads the step so that the caption fits what is stored now; this also refreshes
  // `levelLoader.tut` for the caller.
  levelLoader.Loadtut();
  if (tutactivate* tutorial = get<tutactivate>()) tutorial->say(tutorial_caption(state, levelLoader.tut));
}

void starter::hide_hand() {
  engine::Animator* animator = hand.get();
  if (animator && animator->object().active_self()) animator->object().set_active(false);
  // The caption is cleared even when the hand is missing or already hidden.
  if (tutactivate* tutorial = get<tutactivate>()) tutorial->say({});
}

}  // namespace battle
