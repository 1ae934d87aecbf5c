#pragma once
// The wave generator: spawns the battle's waves of enemies, one timed routine a wave, boss groups after
// waves 5, 7 and 10; it sees a wave end when its routine is done and the wave parent is empty, and then
// returns the battle to the build phase or ends it in victory. It also holds the battle's coin balance
// and the weapon variants that offers may show.
#include <vector>

#include "board/offer_variants.h"
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "progress/level_loader.h"

namespace combat {
class enemy;
}

namespace battle {

class ingame;
class starter;

class wavegen : public engine::Component, public board::OfferVariants {
 public:
  static constexpr int kMostWaves = 10;
  static constexpr float kSpawnSpread = 3.5f;  // either side of the wave parent, along x
  static constexpr float kBossPause = 3.0f;    // added to the wave's own delay between bosses
  static constexpr int kEasingDefeats = 2;     // "lost" at which a battle is made easier
  static constexpr float kEasing = 0.7f;
  static constexpr int kHardLevel = 11;      // "flevel" above which the waves grow faster
  static constexpr float kHardStep = 0.02f;  // of the rate, per level above kHardLevel

  progress::LevelLoader levelLoader;
  int coinstart = 0;
  std::vector<int> itemavail;
  float percent = 0.1f;
  int wavecounter = 0;
  int totalwaves = 1;
  engine::ObjectRef wavepos;
  bool once = false;
  bool once1 = false;
  bool checkchild = false;
  int wave1num = 0, wave2num = 0, wave3num = 0, wave4num = 0, wave5num = 0;
  int wave6num = 0, wave7num = 0, wave8num = 0, wave9num = 0, wave10num = 0;
  float wave1delay = 0, wave2delay = 0, wave3delay = 0, wave4delay = 0, wave5delay = 0;
  float wave6delay = 0, wave7delay = 0, wave8delay = 0, wave9delay = 0, wave10delay = 0;
  std::vector<engine::Template> wave1gen, wave2gen, wave3gen, wave4gen, wave5gen;
  std::vector<engine::Template> wave6gen, wave7gen, wave8gen, wave9gen, wave10gen;
  std::vector<engine::Template> wave5boss, wave7boss, wave10boss;

  static void describe(engine::Describe<wavegen>& d);

  void start() override;
  void update() override;

  void checkwave();
  engine::Routine startwave1();
  engine::Routine startwave2();
  engine::Routine startwave3();
  engine::Routine startwave4();
  engine::Routine startwave5();
  engine::Routine startwave6();
  engine::Routine startwave7();
  engine::Routine startwave8();
  engine::Routine startwave9();
  engine::Routine startwave10();
  engine::Routine startboss5();
  engine::Routine startboss7();
  engine::Routine startboss10();

  // Wave n (1 to 10): its count, wait after each spawn and templates.
  int count_of(int wave) const;
  float delay_of(int wave) const;
  const std::vector<engine::Template>& templates_of(int wave) const;
  // The boss group after wave n; empty for a wave without one.
  const std::vector<engine::Template>& bosses_of(int wave) const;
  // What a template's health becomes in the wave now under way: a factor 1 + percent x (wave - 1).
  float raised_health(float health) const;

  const std::vector<int>& allowed_variants() const override { return itemavail; }
  const std::vector<int>& deck_items() const override;
  // The enemies of the boss group spawned last, living or not.
  const std::vector<engine::Ref<combat::enemy>>& boss_group() const { return boss_group_; }

 private:
  engine::Routine run_wave(int wave);
  engine::Routine run_bosses(int wave);
  engine::Routine wave_routine(int wave);
  engine::GameObject* spawn(const std::vector<engine::Template>& templates);
  void prepare(engine::GameObject& spawned);
  void finish_wave();
  ingame* hud() const;

  std::vector<engine::Ref<combat::enemy>> boss_group_;
};

}  // namespace battle
