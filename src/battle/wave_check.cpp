/*
 * Checks a wave generator's data and returns the first fault found, or nothing when the data can
 * be played. Single values are tested first, then the range of totalwaves, then each played wave,
 * and last whether totalwaves runs past the waves defined. Each fault names the field to correct,
 * so a new check belongs where the values it relies on have already been tested.
 */
#include "battle/wave_check.h"

#include <string>

#include "battle/wavegen.h"

namespace battle {

namespace {

using Fault = std::optional<engine::FieldFault>;

std::string wave_of(int wave, const wavegen& waves) {
  return "wave " + std::to_string(wave) + " of " + std::to_string(waves.totalwaves);
}

// One of the three is enough: a wave with a boss group and no ordinary enemies still counts as
// defined.
bool defined(const wavegen& waves, int wave) {
  return waves.count_of(wave) > 0 || !waves.templates_of(wave).empty() || !waves.bosses_of(wave).empty();
}

Fault missing_templates(const wavegen& waves, int wave) {
  const int count = waves.count_of(wave);
  // A count of 0 needs no templates, since run_wave then spawns nothing.
  if (count == 0 || !waves.templates_of(wave).empty()) return std::nullopt;
  return engine::FieldFault{
      "wave" + std::to_string(wave) + "gen",
      wave_of(wave, waves) + " spawns " + std::to_string(count) + " enemies but lists no template to spawn them from"};
}

// A generator that defines no wave at all is a stand-in, not a battle; one that defines some plays no
// more than those.
Fault undefined_waves(const wavegen& waves) {
  // Only the last defined wave matters, so gaps are allowed: with waves 1 to 3 and 5 defined,
  // totalwaves may be 5, and 6 is refused.
  int last = 0;
  for (int wave = 1; wave <= wavegen::kMostWaves; ++wave) {
    if (defined(waves, wave)) last = wave;
  }
  if (last == 0 || waves.totalwaves <= last) return std::nullopt;
  return engine::FieldFault{"totalwaves", "must be from 1 to " + std::to_string(last) + ", the waves defined, got " +
                                              std::to_string(waves.totalwaves)};
}

}  // namespace

Fault wave_fault(const wavegen& waves) {
  if (waves.coinstart < 0)
    return engine::FieldFault{"coinstart",
                              "a battle starts with 0 coins or more, not " + std::to_string(waves.coinstart)};
  if (waves.percent < 0)
    return engine::FieldFault{"percent",
                              "health gained a wave must be at least 0, got " + engine::float_text(waves.percent)};
  for (int variant : waves.itemavail) {
    if (variant < 0)
      return engine::FieldFault{
          "itemavail", "variant " + std::to_string(variant) + " is below 0; the offered pieces' variants count from 0"};
  }
  if (waves.totalwaves < 1 || waves.totalwaves > wavegen::kMostWaves) {
    return engine::FieldFault{"totalwaves", "a battle has 1 to " + std::to_string(wavegen::kMostWaves) +
                                                " waves, not " + std::to_string(waves.totalwaves)};
  }
  // Waves past totalwaves are not looked at here, so a count without templates there is no fault.
  for (int wave = 1; wave <= waves.totalwaves; ++wave) {
    if (Fault fault = missing_templates(waves, wave)) return fault;
  }
  return undefined_waves(waves);
}

}  // namespace battle
