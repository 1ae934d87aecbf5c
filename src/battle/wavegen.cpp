/*
 * Runs the battle's waves as timed routines and decides when each one is over. checkwave starts
 * the routine for wave `wavecounter` + 1, which spawns enemies under `wavepos`; waves 5, 7 and 10
 * hand over to a boss routine. Whichever routine comes last calls finish_wave, and from then on
 * update waits for the parent to empty before it declares victory or goes back to building. Three
 * flags carry this: `once` while a routine runs, `checkchild` while the end is awaited, and
 * `once1` when the end has been dealt with.
 */
#include "battle/wavegen.h"

#include <algorithm>
#include <array>
#include <cfloat>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/wave_check.h"
#include "combat/enemy.h"
#include "engine/core/reflection.h"
#include "engine/core/time_keeper.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"
#include "progress/bonuses_in_play.h"

namespace battle {

namespace {

using Templates = std::vector<engine::Template>;

// The three tables turn the numbered fields into arrays, with wave n at index n - 1. Their order
// must match the name lists in describe, which are paired with them by index.
constexpr std::array<int wavegen::*, wavegen::kMostWaves> kCounts = {
    &wavegen::wave1num, &wavegen::wave2num, &wavegen::wave3num, &wavegen::wave4num, &wavegen::wave5num,
    &wavegen::wave6num, &wavegen::wave7num, &wavegen::wave8num, &wavegen::wave9num, &wavegen::wave10num};
constexpr std::array<float wavegen::*, wavegen::kMostWaves> kDelays = {
    &wavegen::wave1delay, &wavegen::wave2delay, &wavegen::wave3delay, &wavegen::wave4delay, &wavegen::wave5delay,
    &wavegen::wave6delay, &wavegen::wave7delay, &wavegen::wave8delay, &wavegen::wave9delay, &wavegen::wave10delay};
constexpr std::array<Templates wavegen::*, wavegen::kMostWaves> kTemplates = {
    &wavegen::wave1gen, &wavegen::wave2gen, &wavegen::wave3gen, &wavegen::wave4gen, &wavegen::wave5gen,
    &wavegen::wave6gen, &wavegen::wave7gen, &wavegen::wave8gen, &wavegen::wave9gen, &wavegen::wave10gen};

bool is_wave(int wave) { return wave >= 1 && wave <= wavegen::kMostWaves; }

// templates_of and bosses_of return references, so a wave without a list needs a lasting empty one
// to refer to.
const Templates kNoTemplates;

}  // namespace

void wavegen::describe(engine::Describe<wavegen>& d) {
  d.field("coinstart", &wavegen::coinstart)
      .field("itemavail", &wavegen::itemavail)
      .field("percent", &wavegen::percent)
      .field("wavecounter", &wavegen::wavecounter)
      .field("totalwaves", &wavegen::totalwaves)
      .field("wavepos", &wavegen::wavepos)
      .field("once", &wavegen::once)
      .field("once1", &wavegen::once1)
      .field("checkchild", &wavegen::checkchild);
  static const char* const kCountNames[] = {"wave1num", "wave2num", "wave3num", "wave4num", "wave5num",
                                            "wave6num", "wave7num", "wave8num", "wave9num", "wave10num"};
  static const char* const kDelayNames[] = {"wave1delay", "wave2delay", "wave3delay", "wave4delay", "wave5delay",
                                            "wave6delay", "wave7delay", "wave8delay", "wave9delay", "wave10delay"};
  static const char* const kTemplateNames[] = {"wave1gen", "wave2gen", "wave3gen", "wave4gen", "wave5gen",
                                               "wave6gen", "wave7gen", "wave8gen", "wave9gen", "wave10gen"};
  // A swapped name in these lists would load one wave's data into another wave's field.
  for (int i = 0; i < kMostWaves; ++i) d.field(kCountNames[i], kCounts[i], engine::from_to(0, kMostEnemiesAWave));
  for (int i = 0; i < kMostWaves; ++i) d.field(kDelayNames[i], kDelays[i], engine::from_to(0.0f, kLongestSpawnDelay));
  for (int i = 0; i < kMostWaves; ++i) d.field(kTemplateNames[i], kTemplates[i]);
  d.field("wave5boss", &wavegen::wave5boss)
      .field("wave7boss", &wavegen::wave7boss)
      .field("wave10boss", &wavegen::wave10boss)
      .rule(wave_fault)
      .op("checkwave", &wavegen::checkwave);
}

// The deck the battle's set-up read with the other bonuses.
const std::vector<int>& wavegen::deck_items() const { return progress::battle_bonuses(world()).deck; }

// A number outside 1 to 10 gives a count of 0, no delay and no templates, so callers need not
// check it first.
int wavegen::count_of(int wave) const { return is_wave(wave) ? this->*kCounts[wave - 1] : 0; }
float wavegen::delay_of(int wave) const { return is_wave(wave) ? this->*kDelays[wave - 1] : 0.0f; }
const Templates& wavegen::templates_of(int wave) const {
  return is_wave(wave) ? this->*kTemplates[wave - 1] : kNoTemplates;
}

const Templates& wavegen::bosses_of(int wave) const {
  switch (wave) {
    case 5: return wave5boss;
    case 7: return wave7boss;
    case 10: return wave10boss;
    default: return kNoTemplates;
  }
}

// --- set-up and the end of a wave

// The rate's changes are worked in double, so that a stored count far past its range still gives a
// finite rate.
void wavegen::start() {
  levelLoader.Loadlost();
  levelLoader.LoadfLevel();
  double rate = percent;
  // Each level above 11 adds 2% of the base rate: at level 14 a percent of 0.1 becomes 0.1 + 3 x
  // 0.02 x 0.1 = 0.106.
  if (levelLoader.flevel > kHardLevel) {
    rate += (static_cast<double>(levelLoader.flevel) - kHardLevel) * kHardStep * percent;
  }
  // Only a count of exactly 2 eases the battle, and it is saved as 0 at once, so the next battle
  // is not eased by the same defeats. The 0.106 above would become 0.0742.
  if (levelLoader.lost == kEasingDefeats) {
    levelLoader.lost = 0;
    levelLoader.Savelost();
    rate *= kEasing;
  }
  // The limit comes before the cast, because converting a double beyond float's range is
  // undefined.
  percent = static_cast<float>(std::min(rate, static_cast<double>(FLT_MAX)));
  if (ingame* screen = hud()) screen->setwave1(wavecounter + 1, totalwaves);
}

// The end of a wave waits while the clock is held: no victory or build phase appears over upgrade
// cards nobody has picked.
void wavegen::update() {
  if (!checkchild || once || once1) return;
  engine::GameObject* parent = wavepos.get();
  // A missing parent counts as empty, so the wave can still end.
  if (parent && parent->child_count() > 0) return;
  // Returning before `once1` is set leaves the end pending, and a later update tries again.
  if (const auto* keeper = world().find_service<engine::TimeKeeper>(); keeper && keeper->held()) return;
  once1 = true;
  // finish_wave has already advanced the counter, so it equals the number of waves cleared: with
  // totalwaves 5, it is 5 here after the fifth wave.
  if (wavecounter == totalwaves) {
    if (ingame* screen = hud()) screen->winon();
  } else if (starter* battle = in_parents<starter>()) {
    if (ingame* screen = hud()) screen->setwave1(wavecounter + 1, totalwaves);
    battle->stopfight();
  }
  checkchild = false;
}

// Looked up at each use and null without a main camera or a screen below it, which is why every
// caller tests the result.
ingame* wavegen::hud() const {
  engine::Camera* camera = engine::Camera::main(world());
  return camera ? camera->object().in_children<ingame>() : nullptr;
}

// --- waves

// `once` is set before the routine starts: a wave of no enemies ends inside start_routine, and must
// find the flag to clear.
void wavegen::checkwave() {
  if (ingame* screen = hud()) screen->setwave(wavecounter + 1, totalwaves);
  once1 = false;
  // A counter from 0 to 9 keeps the wave passed on within 1 to 10; wave_routine would take any
  // other number as wave 10.
  if (once || wavecounter < 0 || wavecounter >= kMostWaves) return;
  once = true;
  start_routine(wave_routine(wavecounter + 1));
}

engine::Routine wavegen::wave_routine(int wave) {
  switch (wave) {
    case 1: return startwave1();
    case 2: return startwave2();
    case 3: return startwave3();
    case 4: return startwave4();
    case 5: return startwave5();
    case 6: return startwave6();
    case 7: return startwave7();
    case 8: return startwave8();
    case 9: return startwave9();
    default: return startwave10();
  }
}

engine::Routine wavegen::startwave1() { return run_wave(1); }
engine::Routine wavegen::startwave2() { return run_wave(2); }
engine::Routine wavegen::startwave3() { return run_wave(3); }
engine::Routine wavegen::startwave4() { return run_wave(4); }
engine::Routine wavegen::startwave5() { return run_wave(5); }
engine::Routine wavegen::startwave6() { return run_wave(6); }
engine::Routine wavegen::startwave7() { return run_wave(7); }
engine::Routine wavegen::startwave8() { return run_wave(8); }
engine::Routine wavegen::startwave9() { return run_wave(9); }
engine::Routine wavegen::startwave10() { return run_wave(10); }
engine::Routine wavegen::startboss5() { return run_bosses(5); }
engine::Routine wavegen::startboss7() { return run_bosses(7); }
engine::Routine wavegen::startboss10() { return run_bosses(10); }

// The count is read at every step, as a scene control may change it while the wave runs.
engine::Routine wavegen::run_wave(int wave) {
  for (int i = 0; i < count_of(wave); ++i) {
    spawn(templates_of(wave));
    // The wait also follows the last spawn: three enemies with a delay of 2 s keep the routine
    // running for 6 s after the first appears.
    co_await engine::wait_seconds(delay_of(wave));
  }
  // On these waves finish_wave is left to the boss routine. Calling it here as well would advance
  // the counter twice and let the wave end before the bosses are out.
  if (wave == 5 || wave == 7 || wave == 10) {
    bool has_bosses = !bosses_of(wave).empty();
    start_routine(wave == 5 ? startboss5() : wave == 7 ? startboss7() : startboss10());
    // Waves 5 and 10 show the warning even with an empty group, wave 7 only when it has bosses.
    if (wave != 7 || has_bosses) {
      if (ingame* screen = hud()) screen->warnboss();
    }
    co_return;
  }
  finish_wave();
}

engine::Routine wavegen::run_bosses(int wave) {
  const Templates& group = bosses_of(wave);
  boss_group_.clear();
  for (size_t i = 0; i < group.size(); ++i) {
    // The group's size sets how many bosses come, but each is drawn from the whole group, so a
    // group of two can give the same boss twice.
    engine::GameObject* boss = spawn(group);
    if (combat::enemy* foe = boss ? boss->get<combat::enemy>() : nullptr) boss_group_.emplace_back(foe);
    co_await engine::wait_seconds(delay_of(wave) + kBossPause);
  }
  finish_wave();
}

// Clearing `once` and setting `checkchild` together let update look for the end; the counter must
// move on first, as update compares it with totalwaves.
void wavegen::finish_wave() {
  once = false;
  wavecounter += 1;
  checkchild = true;
}

float wavegen::raised_health(float health) const {
  // The counter is still one behind the wave's number while the wave spawns: in wave 3 it is 2, so
  // 100 health at a percent of 0.1 becomes 100 x (1 + 0.1 x 2) = 120.
  double raised = static_cast<double>(health) * (1.0 + static_cast<double>(percent) * wavecounter);
  return static_cast<float>(std::clamp(raised, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

engine::GameObject* wavegen::spawn(const Templates& templates) {
  engine::GameObject* parent = wavepos.get();
  if (templates.empty() || !parent) return nullptr;
  engine::Random& random = world().random();
  engine::Vec3 spot = parent->transform().position();
  spot.x += random.range(-kSpawnSpread, kSpawnSpread);
  const engine::Template& chosen = templates[random.range(0, static_cast<int>(templates.size()))];
  if (!chosen) return nullptr;
  // The copy must be a child of the wave parent, since update takes the wave as cleared when that
  // parent has no children.
  engine::GameObject* copy = world().instantiate(chosen, spot, engine::Quat::identity(), parent);
  if (copy) prepare(*copy);
  return copy;
}

// The copy gets its battle, faces either way, and grows with the wave. A template without an enemy on
// its root still appears; there is no health to raise on it.
void wavegen::prepare(engine::GameObject& spawned) {
  combat::enemy* foe = spawned.get<combat::enemy>();
  if (foe) foe->starter = in_parents<starter>();
  if (engine::GameObject* body = spawned.child(0)) {
    // The mirroring goes on the first child, so the root's own scale stays untouched.
    body->transform().set_local_scale({world().random().range(0, 2) == 0 ? -1.0f : 1.0f, 1, 1});
  }
  // The raise multiplies the health the copy already has, so it must be applied once per copy.
  if (foe) foe->hp = raised_health(foe->hp);
}

}  // namespace battle
