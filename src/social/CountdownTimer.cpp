/*
 * Runs one timed match from set-up to settlement. The start shows the level's look and the two
 * players and schedules the timed calls; each frame then counts the clock down while served
 * customers move the slider that holds the player's share. At zero that share picks the win or the
 * loss, and either one settles the stakes through levelLoader. The finish flag ties the paths
 * together: whichever of end_match and leavematch comes first sets it, and from then on the clock,
 * the counts and a second settlement are shut off.
 */
#include "social/CountdownTimer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "effects/picture.h"
#include "engine/anim/particle_effect.h"
#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/view/device.h"
#include "progress/match_settlement.h"
#include "social/clock_text.h"

namespace social {

namespace {

constexpr int kMenuScene = 0;
constexpr float kRevealTimes[] = {45, 90, 135};
// Whole seconds, the upper bounds excluded.
constexpr int kLateEmojiFrom = 100, kLateEmojiTo = 160;
constexpr int kEarlyEmojiFrom = 40, kEarlyEmojiTo = 90;
constexpr int kFirstMatchLevel = 0;
constexpr int kDragHintLevel = 1;

// A label that is not set is passed over, so callers need no checks of their own.
void write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->set_text(text);
}

// An empty reference counts as not hidden, so addgem goes past it to the next object.
bool hidden(const engine::ObjectRef& object) {
  const engine::GameObject* o = object.get();
  return o && !o->active_self();
}

}  // namespace

// The names are plain strings, so renaming a member leaves its registered name as it was. Only
// profs carries a rule that it must not be empty: show_players picks both pictures from it.
void CountdownTimer::describe(engine::Describe<CountdownTimer>& d) {
  d.field("levels", &CountdownTimer::levels)
      .field("timeRemaining", &CountdownTimer::timeRemaining)
      .field("timerText", &CountdownTimer::timerText)
      .field("playername", &CountdownTimer::playername)
      .field("otherpname", &CountdownTimer::otherpname)
      .field("isCountingDown", &CountdownTimer::isCountingDown)
      .field("servecstm", &CountdownTimer::servecstm)
      .field("finishslider", &CountdownTimer::finishslider)
      .field("totalserved", &CountdownTimer::totalserved)
      .field("total", &CountdownTimer::total)
      .field("ourcstm", &CountdownTimer::ourcstm)
      .field("winpanel", &CountdownTimer::winpanel)
      .field("losepanel", &CountdownTimer::losepanel)
      .field("gems", &CountdownTimer::gems)
      .field("keys", &CountdownTimer::keys)
      .field("trophies", &CountdownTimer::trophies)
      .field("pause", &CountdownTimer::pause)
      .field("finish", &CountdownTimer::finish)
      .field("profileimage", &CountdownTimer::profileimage)
      .field("profs", &CountdownTimer::profs)
      .rule(engine::not_empty("profs", &CountdownTimer::profs))
      .field("skills", &CountdownTimer::skills)
      .field("upgs", &CountdownTimer::upgs)
      .field("mask2", &CountdownTimer::mask2)
      .field("mask3", &CountdownTimer::mask3)
      .field("tutdrag", &CountdownTimer::tutdrag)
      .field("emojis", &CountdownTimer::emojis)
      .op("servercount", &CountdownTimer::servercount)
      .op("addcstm", &CountdownTimer::addcstm)
      .op("addourcstm", &CountdownTimer::addourcstm)
      .op("addgem", &CountdownTimer::addgem)
      .op("ADDemoji", &CountdownTimer::ADDemoji)
      .op("sceneload", &CountdownTimer::sceneload)
      .op("pausematch", &CountdownTimer::pausematch)
      .op("leavematch", &CountdownTimer::leavematch);
}

// --- set-up

void CountdownTimer::start() {
  show_level();
  schedule_reveals_and_emojis();
  show_players();
  levelLoader.LoadLevel();
  // The first match begins without these two; the scheduled addgem calls bring them in one at a
  // time.
  if (levelLoader.level == kFirstMatchLevel) {
    engine::show(upgs, false);
    engine::show(skills, false);
  }
  if (levelLoader.level == kDragHintLevel) engine::show(tutdrag, true);
  engine::keep_screen_awake(world(), true);
}

// A stored level the scene has no child for leaves the look as the scene has it.
void CountdownTimer::show_level() {
  levelLoader.LoadLevel();
  engine::GameObject* parent = levels.get();
  if (!parent || levelLoader.level < 0 || levelLoader.level >= parent->child_count()) return;
  if (engine::GameObject* look = parent->child(levelLoader.level)) look->set_active(true);
}

void CountdownTimer::schedule_reveals_and_emojis() {
  for (float seconds : kRevealTimes) invoke(&CountdownTimer::addgem, seconds);
  engine::Random& random = world().random();
  // The late burst falls on a whole second from 100 to 159, the early one from 40 to 89, so both
  // come before a 180-second match ends.
  invoke(&CountdownTimer::ADDemoji, static_cast<float>(random.range(kLateEmojiFrom, kLateEmojiTo)));
  invoke(&CountdownTimer::ADDemoji, static_cast<float>(random.range(kEarlyEmojiFrom, kEarlyEmojiTo)));
}

void CountdownTimer::show_players() {
  levelLoader.Loadplname();
  levelLoader.Loadotherplname();
  levelLoader.Loadoursprite();
  levelLoader.Loadothersprite();
  write(playername, levelLoader.playername);
  write(otherpname, levelLoader.otherplname);
  // Each slot is checked by itself, so a scene with a single image still gets the player's
  // picture.
  if (profileimage.size() > 0) effects::show_picture(profileimage[0], profs, levelLoader.oursprite);
  if (profileimage.size() > 1) effects::show_picture(profileimage[1], profs, levelLoader.othersprite);
}

// --- the clock

void CountdownTimer::update() {
  if (finish) return;
  // The subtraction may step past zero: 0.010 left less a frame of 0.016 gives -0.006, and the
  // next update takes the other branch and ends the match. With isCountingDown off and time left,
  // neither branch runs and the clock holds.
  if (isCountingDown && timeRemaining > 0) {
    timeRemaining -= world().delta_time();
    UpdateTimerDisplay(timeRemaining);
  } else if (timeRemaining <= 0) {
    end_match();
  }
}

void CountdownTimer::UpdateTimerDisplay(float timeToDisplay) { write(timerText, social::clock_text(timeToDisplay)); }

// --- serving

void CountdownTimer::servercount() {
  // With nobody counted yet, 0 / 0 would hand the slider a NaN; it keeps its value instead.
  if (finish || total == 0) return;
  if (engine::Slider* slider = servecstm.get()) {
    // A double holds every int exactly, so large counts are not rounded before the division.
    slider->set_value(static_cast<float>(static_cast<double>(ourcstm) / total));
  }
}

// A count at the end of the int range stays there rather than wrap to a negative share.
void CountdownTimer::addcstm() {
  if (finish || total == INT_MAX) return;
  ++total;
  servercount();
}

// Raises both counts, which keeps ourcstm from passing total. Two calls here and two of addcstm
// give 2 / 4 = 0.5, just enough to win.
void CountdownTimer::addourcstm() {
  if (finish || total == INT_MAX) return;
  ++total;
  ++ourcstm;
  servercount();
}

float CountdownTimer::share() const {
  if (const engine::Slider* slider = servecstm.get()) return slider->value;
  // Without a slider the counts decide, and a match in which nobody was served has a share of 0.
  return total > 0 ? static_cast<float>(static_cast<double>(ourcstm) / total) : 0.0f;
}

// --- reveals and the partner's bursts

void CountdownTimer::addgem() {
  // One call reveals at most one object and its mask, upgs before skills. In the first match the
  // call at 45 seconds shows upgs and the one at 90 shows skills, unless something else has called
  // this sooner; once both are showing, a call does nothing.
  if (hidden(upgs)) {
    engine::show(upgs, true);
    engine::show(mask2, true);
  } else if (hidden(skills)) {
    engine::show(skills, true);
    engine::show(mask3, true);
  }
}

void CountdownTimer::ADDemoji() {
  // An empty list has no valid index to draw, so this must come before the draw.
  if (emojis.empty()) return;
  int which = world().random().range(0, static_cast<int>(emojis.size()));
  if (engine::ParticleEffect* burst = emojis[which].get()) burst->play();
}

// --- the end

void CountdownTimer::end_match() {
  isCountingDown = false;
  finish = true;
  // Drops the overshoot of the last frame, so the field ends at exactly 0.
  timeRemaining = 0;
  UpdateTimerDisplay(timeRemaining);
  if (share() < kWinningShare) {
    lose();
  } else {
    win();
  }
}

void CountdownTimer::lose() {
  engine::show(losepanel, true);
  engine::audio().play("defeat");
  progress::settle_lost(levelLoader);
}

void CountdownTimer::win() {
  engine::show(winpanel, true);
  engine::audio().play("victory");
  start_routine(lastslider());
  write(totalserved, "Total Customers: " + std::to_string(ourcstm));
  // The labels below show the amounts this settlement returns, so it has to run before they are
  // written.
  progress::Winnings won = progress::settle_won(levelLoader);
  write(gems, std::to_string(won.gems));
  write(keys, std::to_string(won.keys));
  write(trophies, std::to_string(won.trophies));
}

engine::Routine CountdownTimer::lastslider() {
  while (true) {
    engine::Slider* panel = finishslider.get();
    const engine::Slider* served = servecstm.get();
    if (!panel || !served || panel->value == served->value) co_return;
    float step = kFinishSliderSpeed * world().delta_time();
    float target = served->value;
    // The step is cut off at the target from either side. Without that the value could swing
    // around the target and the equality test above might never end the loop.
    float moved = panel->value < target ? std::min(panel->value + step, target) : std::max(panel->value - step, target);
    panel->set_value(moved);
    // A target outside the panel slider's range is as near as it gets.
    if (panel->value != moved) co_return;
    co_await engine::next_frame();
  }
}

void CountdownTimer::sceneload() { world().request_scene(kMenuScene); }

// --- pausing and leaving

void CountdownTimer::pausematch() {
  engine::GameObject* dialog = pause.get();
  // Without a dialog the time scale is left alone, so the game is not held with nothing on screen
  // to release it.
  if (!dialog) return;
  // The dialog's own active flag is the only record of the pause, so the dialog and the time scale
  // have to change together.
  const bool showing = dialog->active_self();
  dialog->set_active(!showing);
  world().set_time_scale(showing ? 1.0f : 0.0f);
}

// The stakes are settled before the scene changes: a game closed meanwhile finds them settled.
void CountdownTimer::leavematch() {
  // After the match has ended this part is passed over, and leaving only changes the scene.
  if (!finish) {
    isCountingDown = false;
    finish = true;
    progress::settle_lost(levelLoader);
  }
  // An open pause dialog has set the time scale to 0; it goes back to 1 before the menu is
  // requested.
  world().set_time_scale(1);
  sceneload();
}

}  // namespace social
