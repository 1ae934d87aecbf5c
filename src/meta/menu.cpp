/*
 * Runs the main menu: start() settles an abandoned match, fills the labels from the store, and
 * schedules a pop-up for each pending reward. A pop-up shows the amount first and credits it a
 * second later, so "tmpkey" and "tmpgem" stay pending until then. Pressing find goes through
 * stake(), which credits them early and reuses the same two values for the stake; staked_ tells
 * the delayed steps which meaning applies. Values go through levelLoader, and the methods load
 * what they need before using or changing it.
 */
#include "meta/menu.h"

#include <algorithm>
#include <cstdint>

#include "effects/picture.h"
#include "effects/sounds.h"
#include "engine/core/number_text.h"
#include "engine/core/reflection.h"
#include "engine/core/saturating.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/view/device.h"
#include "meta/deckupg.h"
#include "meta/scene_parts.h"
#include "progress/player_level.h"

namespace meta {

namespace {

constexpr int kBattleScene = 1;
// Child index counted from 0, so the cover is the second child of a find button.
constexpr int kLockCover = 1;
// The player's badge fills toward the next level reward, one every second level.
constexpr int kLevelsPerReward = 2;

// show_stage divides by each need, so a zero must be refused before the menu runs. An empty string
// means the list passes: {10, 20} passes, {10, 0} returns the message. An empty list passes too.
engine::FieldCheck<std::vector<int>> every_need_above_zero() {
  return [](const std::vector<int>& needs) {
    for (int need : needs) {
      if (need <= 0) return std::string("every stage needs at least 1 trophy");
    }
    return std::string();
  };
}

// Returns nullptr for an index outside the list, which lets a stored index be looked up directly.
// The pointer refers into the list and is good only while the list is unchanged.
const std::string* entry(const std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(index)];
}

}  // namespace

// stake() is not among the ops: it takes a Stake and is reached through StageStakes::find. The
// loader, staked_ and the credited totals are not described either.
void menu::describe(engine::Describe<menu>& d) {
  d.field("hexload", &menu::hexload)
      .field("content", &menu::content)
      .field("mover", &menu::mover)
      .field("editettxt", &menu::editettxt)
      .field("profileimage", &menu::profileimage)
      .field("profs", &menu::profs)
      .rule(engine::not_empty("profs", &menu::profs))
      .field("gemt", &menu::gemt)
      .field("keytext", &menu::keytext)
      .field("trophynumtxt", &menu::trophynumtxt)
      .field("stagename", &menu::stagename)
      .field("stagenames", &menu::stagenames)
      .field("lvlslider", &menu::lvlslider)
      .field("playerSlider", &menu::playerSlider)
      .field("keyadd", &menu::keyadd)
      .field("gemadd", &menu::gemadd)
      .field("findbuttons", &menu::findbuttons)
      .field("sliders", &menu::sliders)
      .field("trophyneed", &menu::trophyneed, every_need_above_zero())
      .field("leader", &menu::leader)
      .field("xfirst", &menu::xfirst)
      .field("profileimageleader", &menu::profileimageleader)
      .field("trophyleader", &menu::trophyleader)
      .field("tut", &menu::tut)
      .field("faketxt", &menu::faketxt)
      .field("healthtxt", &menu::healthtxt)
      .op("checkslider", &menu::checkslider)
      .op("updgem", &menu::updgem)
      .op("updkey", &menu::updkey)
      .op("tmpkey", &menu::tmpkey)
      .op("tmpgem", &menu::tmpgem)
      .op("addkey", &menu::addkey)
      .op("addgems", &menu::addgems)
      .op("settrophy", &menu::settrophy)
      .op("setkey", &menu::setkey)
      .op("setgem", &menu::setgem)
      .op("setprof", &menu::setprof)
      .op("setname", &menu::setname)
      .op("addhealth", &menu::addhealth)
      .op("loadsc", &menu::loadsc);
}

// The scene's references are set by the time the object first wakes.
void menu::awake() {
  engine::request_frame_rate(world(), kFrameRate);
  // The strip's untouched position is the origin for place_strip_at, so it has to be read before
  // checkslider first moves the strip.
  if (engine::RectTransform* strip = content.get()) xfirst = strip->anchored_position.x;
}

void menu::start() {
  effects::play_music("music-menu");
  // Settlement comes before the trophies and pending amounts are read below, so the labels and
  // pop-ups show what it leaves behind.
  progress::settle_left_match(levelLoader);
  levelLoader.Loadplname();
  if (engine::InputField* name = editettxt.get()) name->set_text(levelLoader.playername);
  show_profile();
  levelLoader.LoadTrophy();
  meta::write(trophyleader, std::to_string(levelLoader.trophy));

  levelLoader.LoadLevel();
  if (levelLoader.level != 0) {
    engine::show(hexload, false);
  } else {
    engine::show(tut, true);
    // Requesting the scene does not leave start(): the labels below are still filled and the
    // pop-ups still scheduled.
    world().request_scene(kBattleScene);
  }
  show_level();

  levelLoader.Loadtmpkey();
  levelLoader.Loadtmpgem();
  // Only an amount above 0 gets a pop-up. The credit follows from the pop-up itself, so with both
  // delays the wallet changes about 1.5 seconds after start.
  if (levelLoader.tmpkey > 0) invoke(&menu::tmpkey, kPopupDelay);
  if (levelLoader.tmpgem > 0) invoke(&menu::tmpgem, kPopupDelay);

  show_player_level();
  updgem();
  updkey();
  checkslider();

  levelLoader.Loadgf();
  if (levelLoader.gamefinish == 1) {
    // The flag is cleared and saved before the panel is shown, so one finished game brings it up
    // once and not on every visit to the menu.
    levelLoader.gamefinish = 0;
    levelLoader.Savegf();
    engine::show(leader, true);
  }
  show_stage_name();
  show_health();
}

void menu::show_profile() {
  levelLoader.Loadoursprite();
  effects::show_picture(profileimage, profs, levelLoader.oursprite);
  effects::show_picture(profileimageleader, profs, levelLoader.oursprite);
}

// The stage bar fills with the battles won in this stage.
void menu::show_level() {
  levelLoader.LoadfakeLevel();
  // The clamp keeps a stored value outside 1 to 5 from giving an impossible label. The current
  // battle is not yet won, hence the minus one: battle 3 fills 2/5 = 0.4, and battle 5 fills 0.8.
  const int battle = std::clamp(levelLoader.fakelvl, 1, kBattlesPerStage);
  meta::set_value(lvlslider, static_cast<float>(battle - 1) / kBattlesPerStage);
  meta::write(faketxt,
              "Battle " + std::to_string(battle) + " of " + std::to_string(kBattlesPerStage) + " in this stage");
}

// The badge shows the player's level and fills toward the level of the next reward.
void menu::show_player_level() {
  const int level = progress::player_level(levelLoader);
  levelLoader.Loadclaim();
  // Subtracted in 64 bits, since two extreme stored ints could overflow an int.
  const int64_t to_go = static_cast<int64_t>(levelLoader.claim) - level;
  // With claim 6 and level 5 there is 1 level to go, so the badge is 1 - 1/2 = 0.5 full. Two or
  // more levels to go give 0, and a claim level already reached gives 1.
  const float filled = 1.0f - static_cast<float>(std::clamp<int64_t>(to_go, 0, kLevelsPerReward)) / kLevelsPerReward;
  meta::set_value(playerSlider, filled);
  if (engine::Slider* badge = playerSlider.get()) {
    meta::write(meta::label_in(&badge->object()), std::to_string(level));
  }
}

// A stage index the names do not cover leaves the label as it is.
void menu::show_stage_name() {
  levelLoader.LoadfStage();
  const int level = progress::player_level(levelLoader);
  if (const std::string* name = entry(stagenames, levelLoader.fakestage)) {
    meta::write(stagename, std::to_string(level) + ". " + *name);
  }
}

void menu::show_health() {
  levelLoader.Loadhp();
  meta::write(healthtxt,
              engine::float_text(levelLoader.hp) + " >> " + engine::float_text(levelLoader.hp + kHealthStep));
}

// --- stages

void menu::checkslider() {
  // Walks the stages in order while `passed` sums the needs of those before. With needs {10, 20,
  // 30} and 15 trophies, stage 0 shows "10/10", stage 1 has 5 left over and shows "5/20", and
  // stage 2 is 15 short, so it stays locked under "30 trophies".
  levelLoader.LoadTrophy();
  const int trophy = levelLoader.trophy;
  meta::write(trophynumtxt, std::to_string(trophy));
  int64_t passed = 0;
  // The shortest list sets the count, so indexing the three lists in show_stage stays in range.
  const size_t stages = std::min({sliders.size(), trophyneed.size(), findbuttons.size()});
  for (size_t i = 0; i < stages; ++i) {
    const int64_t remaining = static_cast<int64_t>(trophy) - passed;
    // The sums are kept in 64 bits and narrowed only here: two needs of 2,000,000,000 add up to
    // more than an int holds. A large shortfall stays negative after narrowing, so the stage still
    // counts as locked.
    show_stage(static_cast<int>(i), trophy, engine::saturate(remaining), engine::saturate(passed));
    passed += trophyneed[i];
  }
}

// Stage 0 is open from the start: its slider shows the trophies themselves. A locked stage's cover
// names the trophies at which it opens: the needs of every stage before it.
void menu::show_stage(int index, int trophy, int remaining, int opens_at) {
  const int need = trophyneed[static_cast<size_t>(index)];
  // Exactly 0 left over opens the stage: with a first need of 10, the tenth trophy opens stage 1
  // at "0/20".
  const bool open = index == 0 || remaining >= 0;
  const int progress = index == 0 ? trophy : remaining;
  engine::Slider* slider = sliders[static_cast<size_t>(index)].get();
  if (slider) {
    // The slider gets the uncapped ratio, 1.5 for 15 trophies against 10, while the label below
    // stops at the need.
    slider->set_value(open ? static_cast<float>(progress) / static_cast<float>(need) : 0.0f);
    meta::write(meta::label_in(&slider->object()),
                (open ? std::to_string(std::min(progress, need)) : std::string("0")) + "/" + std::to_string(need));
  }
  engine::GameObject* find = findbuttons[static_cast<size_t>(index)].get();
  engine::GameObject* cover = meta::child_of(find, kLockCover);
  engine::show(cover, !open);
  // Stage 0 has no opening price to name, so its cover label is left alone.
  if (index > 0) meta::write(meta::label_in(cover), std::to_string(opens_at) + " trophies");
  if (find) {
    if (auto* button = find->get<engine::Button>()) button->interactable = open;
  }
  // Stages come in ascending order, and each open one moves the strip again, so it ends at the
  // last open stage.
  if (open) place_strip_at(index);
}

void menu::place_strip_at(int stage) {
  engine::RectTransform* strip = content.get();
  if (!strip) return;
  // Measured from xfirst rather than the current position, so repeated calls do not add up. With
  // xfirst 100 and mover 300, stage 2 lands at 100 - 600 = -500.
  strip->set_anchored_position({xfirst - mover * static_cast<float>(stage), strip->anchored_position.y});
}

// --- the wallet

void menu::updgem() {
  levelLoader.Loadgem();
  meta::write(gemt, std::to_string(levelLoader.gem));
  // A changed gem count also affects the upgrades, so each refresh of the label is passed on to
  // them.
  if (auto* upgrades = get<deckupg>()) upgrades->checkmoney();
}

void menu::updkey() {
  levelLoader.Loadkey();
  meta::write(keytext, std::to_string(levelLoader.key));
}

// One key icon per key won: the first children of the pop-up's label. Keys a find button credited
// early are the ones shown.
void menu::tmpkey() {
  levelLoader.Loadtmpkey();
  // If 3 keys were pending and find is pressed before this pop-up with 2 keys at stake, "tmpkey"
  // now reads 2 but credited_keys_ is 3, so the pop-up still says "+3".
  const int won = staked_ ? credited_keys_ : levelLoader.tmpkey;
  engine::show(keyadd, true);
  if (engine::Text* label = meta::label_in(keyadd.get())) {
    label->set_text("+" + std::to_string(won));
    // A win larger than the number of icons shows them all, 5 for a win of 7 with 5 children; a
    // negative amount shows none.
    const int icons = std::clamp(won, 0, label->object().child_count());
    for (int i = 0; i < icons; ++i) engine::show(label->object().child(i), true);
  }
  invoke(&menu::addkey, kCreditDelay);
}

void menu::tmpgem() {
  levelLoader.Loadtmpgem();
  // Same choice as in tmpkey: after a stake, the stored amount is no longer the reward.
  const int won = staked_ ? credited_gems_ : levelLoader.tmpgem;
  engine::show(gemadd, true);
  meta::write(meta::label_in(gemadd.get()), "+" + std::to_string(won));
  invoke(&menu::addgems, kCreditDelay);
}

// Both writes of a credit land together: a crash between them neither loses the keys nor pays them twice.
// Once a stake is up the credit has been made with it, and "tmpkey" holds the stake.
void menu::addkey() {
  if (!staked_) {
    engine::PrefsTransaction credit(engine::prefs());
    credit_keys();
  }
  // Runs whether or not the credit was made here, so the label matches the store at the end of the
  // pop-up.
  updkey();
}

void menu::addgems() {
  if (!staked_) {
    engine::PrefsTransaction credit(engine::prefs());
    credit_gems();
  }
  updgem();
}

// Callers open the transaction, so that the wallet and the pending amount are saved together. With
// 12 keys and 3 pending this leaves 15 and 0.
void menu::credit_keys() {
  levelLoader.Loadtmpkey();
  levelLoader.Loadkey();
  levelLoader.key = engine::saturating_add(levelLoader.key, levelLoader.tmpkey);
  levelLoader.Savekey();
  credited_keys_ = engine::saturating_add(credited_keys_, levelLoader.tmpkey);
  // Zeroing the pending amount makes a repeated credit add nothing.
  levelLoader.tmpkey = 0;
  levelLoader.Savetmpkey();
}

void menu::credit_gems() {
  levelLoader.Loadtmpgem();
  levelLoader.Loadgem();
  levelLoader.gem = engine::saturating_add(levelLoader.gem, levelLoader.tmpgem);
  levelLoader.Savegem();
  credited_gems_ = engine::saturating_add(credited_gems_, levelLoader.tmpgem);
  levelLoader.tmpgem = 0;
  levelLoader.Savetmpgem();
}

// --- stakes of the next match

void menu::settrophy(int trophym) {
  // This setter and the two below replace the stored amount instead of adding to it.
  levelLoader.Loadtmptrophy();
  levelLoader.tmptrophy = trophym;
  levelLoader.Savetmptrophy();
}

void menu::setkey(int key) {
  levelLoader.Loadtmpkey();
  levelLoader.tmpkey = key;
  levelLoader.Savetmpkey();
}

void menu::setgem(int gem) {
  levelLoader.Loadtmpgem();
  levelLoader.tmpgem = gem;
  levelLoader.Savetmpgem();
}

// A second press while the first stake is up credits nothing: "tmpkey" and "tmpgem" hold that stake.
void menu::stake(int stage, const progress::Stake& stakes) {
  {
    engine::PrefsTransaction together(engine::prefs());
    if (progress::live_stake_stage() == 0) {
      // The credits must come before put_at_stake, which overwrites the pending amounts with the
      // stakes.
      credit_keys();
      credit_gems();
    }
    progress::put_at_stake(levelLoader, stage, stakes);
  }
  // Nothing in this class clears the flag again. Pop-ups and credits still scheduled from start()
  // now show the credited totals and leave the stored stake untouched.
  staked_ = true;
  updgem();
  updkey();
}

// --- profile

void menu::setprof(int i) {
  levelLoader.Loadoursprite();
  levelLoader.oursprite = i;
  levelLoader.Saveoursprite();
  effects::show_picture(profileimage, profs, i);
}

void menu::setname() {
  engine::InputField* field = editettxt.get();
  if (!field) return;
  levelLoader.Loadplname();
  levelLoader.playername = field->text;
  levelLoader.Saveplname();
  // Written back from the loader, so the field shows the name the loader holds after saving.
  field->set_text(levelLoader.playername);
}

// --- purchases and the battle

// The price and the health are paid and given in one step: a crash cannot keep one without the other.
void menu::addhealth() {
  {
    engine::PrefsTransaction purchase(engine::prefs());
    levelLoader.Loadhp();
    levelLoader.Loadgem();
    // Exactly 150 gems is enough and leaves 0; with 149 nothing is written, and the refreshes
    // below just repeat the old values.
    if (levelLoader.gem >= kHealthPrice) {
      levelLoader.gem -= kHealthPrice;
      levelLoader.hp += kHealthStep;
      levelLoader.Savehp();
      levelLoader.Savegem();
    }
  }
  show_health();
  updgem();
}

void menu::loadsc() { world().request_scene(kBattleScene); }

}  // namespace meta
