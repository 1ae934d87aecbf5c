#include "battle/ingame.h"

#include "battle/pending_rewards.h"
#include "effects/haptics.h"
#include "effects/sounds.h"
#include "engine/anim/animator.h"
#include "engine/core/reflection.h"
#include "engine/core/saturating.h"
#include "engine/core/show.h"
#include "engine/core/time_keeper.h"
#include "engine/core/world.h"
#include "engine/store/analytics.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "engine/view/device.h"
#include "progress/bonuses_in_play.h"

namespace battle {

namespace {

constexpr int kMenuScene = 0;
constexpr int kBattleScene = 1;
// Keys a victory pays: a whole number from 1 to 4.
constexpr int kFewestKeys = 1;
constexpr int kMostKeys = 4;
// "level" that a victory turns back, and what it becomes: through wins alone 10 and 11 alternate.
constexpr int kLevelPastTheLoop = 12;
constexpr int kLevelLoopStart = 10;
constexpr int kLevelsPerStage = 5;
constexpr int kStageThemes = 4;

void write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->set_text(text);
}

std::string level_text(int64_t level) { return std::to_string(level); }

}  // namespace

void ingame::describe(engine::Describe<ingame>& d) {
  d.field("wavenum", &ingame::wavenum)
      .field("win", &ingame::win)
      .field("keytxt", &ingame::keytxt)
      .field("cointxt", &ingame::cointxt)
      .field("cointxt1", &ingame::cointxt1)
      .field("lose", &ingame::lose)
      .field("done", &ingame::done)
      .field("quit", &ingame::quit)
      .field("leave", &ingame::leave)
      .field("guide", &ingame::guide)
      .field("isFast", &ingame::isFast)
      .field("coincount", &ingame::coincount)
      .field("warn", &ingame::warn)
      .field("speedtxt", &ingame::speedtxt)
      .op("warnwave", &ingame::warnwave)
      .op("warnboss", &ingame::warnboss)
      .op("warncoin", &ingame::warncoin)
      .op("winon", &ingame::winon)
      .op("loseon", &ingame::loseon)
      .op("ToggleSpeed", &ingame::ToggleSpeed)
      .op("ToggleSpeed1", &ingame::ToggleSpeed1)
      .op("quitgame", &ingame::quitgame)
      .op("mainscene", &ingame::mainscene)
      .op("askleave", &ingame::askleave)
      .op("stay", &ingame::stay)
      .op("retry", &ingame::retry);
}

void ingame::start() {
  engine::keep_screen_awake(world(), true);
  effects::play_music("music-battle");
  levelLoader.LoadfLevel();
  started_level_ = levelLoader.flevel;
  engine::analytics().game_started(level_text(started_level_ + 1));
  ToggleSpeed1();
}

// --- waves and warnings

void ingame::write_wave_label(int wave, int totalwave) {
  write(wavenum, "Waves " + std::to_string(wave) + "/" + std::to_string(totalwave));
}

void ingame::setwave(int wave, int totalwave) {
  write_wave_label(wave, totalwave);
  coincount = engine::saturate(static_cast<int64_t>(wave) * kGemsPerWave);
  warnwave();
}

void ingame::setwave1(int wave, int totalwave) { write_wave_label(wave, totalwave); }

void ingame::warnwave() {
  effects::play("wave-warning");
  show_warning(kWaveWarning);
}
void ingame::warnboss() {
  effects::play("wave-warning");
  show_warning(kBossWarning);
}
void ingame::warncoin() { show_warning(kCoinWarning); }

// Hiding the warning again is the warning's own animation's business.
void ingame::show_warning(int index) {
  if (index >= static_cast<int>(warn.size())) return;
  engine::GameObject* sign = warn[index].get();
  if (!sign) return;
  sign->set_active(true);
  if (auto* animator = sign->get<engine::Animator>()) animator->play("waveanim");
}

// --- the end of the battle

// A defeat that comes first ends the battle: enemies killed afterwards do not turn it into a victory.
void ingame::winon() {
  if (done || defeated_) return;
  effects::play("victory");
  effects::buzz(world(), effects::Buzz::Victory);
  put_guide_away();
  store_victory();
  end_at_normal_speed();
  engine::analytics().game_finished(true, 0, level_text(levelLoader.flevel));
}

// Each counter is loaded right before it changes and saved right after, all in one transaction, so the
// rewards and the progress reach the store together.
void ingame::store_victory() {
  engine::PrefsTransaction together(engine::prefs());
  levelLoader.Loadtmpkey();
  levelLoader.tmpkey = world().random().range(kFewestKeys, kMostKeys + 1);
  levelLoader.Savetmpkey();
  write(keytxt, std::to_string(levelLoader.tmpkey));
  levelLoader.Loadtmpgem();
  levelLoader.tmpgem = progress::battle_bonuses(world()).gems_for(coincount);
  levelLoader.Savetmpgem();
  write(cointxt, std::to_string(levelLoader.tmpgem));
  engine::show(win, true);

  levelLoader.LoadLevel();
  levelLoader.level = engine::saturating_add(levelLoader.level, 1);
  levelLoader.LoadfLevel();
  levelLoader.flevel = engine::saturating_add(levelLoader.flevel, 1);
  if (levelLoader.level == kLevelPastTheLoop) levelLoader.level = kLevelLoopStart;
  levelLoader.SaveLevel();
  levelLoader.SavefLevel();
  done = true;

  levelLoader.LoadfakeLevel();
  levelLoader.fakelvl = engine::saturating_add(levelLoader.fakelvl, 1);
  if (levelLoader.fakelvl == kLevelsPerStage + 1) {
    levelLoader.fakelvl = 1;
    levelLoader.LoadStage();
    levelLoader.stage = engine::saturating_add(levelLoader.stage, 1);
    levelLoader.SaveStage();
    levelLoader.LoadfStage();
    levelLoader.fakestage = engine::saturating_add(levelLoader.fakestage, 1);
    if (levelLoader.fakestage == kStageThemes) levelLoader.fakestage = 0;
    levelLoader.SavefStage();
  }
  levelLoader.SavefakeLevel();
}

// A victory that comes first ends the battle: a last enemy projectile cannot turn it into a defeat.
void ingame::loseon() {
  if (done) return;
  effects::play("defeat");
  put_guide_away();
  defeated_ = true;
  {
    engine::PrefsTransaction together(engine::prefs());
    levelLoader.Loadtmpgem();
    levelLoader.tmpgem = progress::battle_bonuses(world()).gems_for(coincount);
    levelLoader.Savetmpgem();
    write(cointxt1, std::to_string(levelLoader.tmpgem));
    engine::show(lose, true);
    end_at_normal_speed();
    levelLoader.Loadlost();
    levelLoader.lost = engine::saturating_add(levelLoader.lost, 1);
    levelLoader.Savelost();
  }
  engine::analytics().game_finished(false, 0, level_text(started_level_));
}

// --- speed, pause and the menu

void ingame::ToggleSpeed() {
  isFast = !isFast;
  ToggleSpeed1();
}

// The chosen speed waits while the dialog or the upgrade cards hold the clock.
void ingame::ToggleSpeed1() {
  clock().choose_speed(isFast ? kFastSpeed : 1.0f);
  write(speedtxt, isFast ? "1.5x" : "1x");
}

// Closing the dialog gives the clock back to whatever held it before: the upgrade cards' pause, or the
// chosen speed. Without a dialog to close again there is no pause either. Once the battle has ended
// its panel is all there is: the dialog would open unseen beneath it and stop the clock.
void ingame::quitgame() {
  engine::GameObject* dialog = quit.get();
  if (!dialog) return;
  bool showing = dialog->active_self();
  if (!showing && over()) return;
  dialog->set_active(!showing);
  if (showing) {
    engine::show(leave, false);
    clock().release(*this);
  } else {
    clock().hold(*this);
  }
  keep_guide_under_dialog(!showing);
}

// The tutorial's guide draws over every canvas, so it steps aside while the dialog, or the settings and
// credits opened from it, are up, and comes back as it was.
void ingame::keep_guide_under_dialog(bool dialog_open) {
  if (dialog_open) {
    guide_waits_for_dialog_ = guide && guide->active_self();
    if (guide_waits_for_dialog_) engine::show(guide, false);
  } else if (guide_waits_for_dialog_) {
    guide_waits_for_dialog_ = false;
    engine::show(guide, true);
  }
}

void ingame::mainscene() {
  end_at_normal_speed();
  world().request_scene(kMenuScene);
}

// Leaving mid-battle forfeits what the battle would pay: ask once, over the paused battle. After the
// outcome there is nothing to lose, and a scene without the question leaves at once.
void ingame::askleave() {
  if (!leave || over()) {
    mainscene();
    return;
  }
  engine::show(leave, true);
  if (auto* pop = leave->in_children<engine::Animator>()) pop->play("pop");
}

// Back to the pause dialog, the battle still paused.
void ingame::stay() { engine::show(leave, false); }

// The same level again, a fresh battle: "level" is unchanged by a defeat. What this battle left pending
// goes to the wallet first, since the next battle's outcome writes its own.
void ingame::retry() {
  bank_pending_rewards(levelLoader);
  end_at_normal_speed();
  world().request_scene(kBattleScene);
}

void ingame::end_at_normal_speed() {
  isFast = false;
  clock().release(*this);
  ToggleSpeed1();
}

void ingame::put_guide_away() {
  guide_waits_for_dialog_ = false;
  engine::show(guide, false);
}

engine::TimeKeeper& ingame::clock() const { return world().service<engine::TimeKeeper>(); }

void ingame::coinins(float, float, float) {}

}  // namespace battle
