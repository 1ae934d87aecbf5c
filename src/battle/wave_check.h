#pragma once
// What the wave generator refuses of its data, so that bad waves stop the load with a message instead of
// a battle that can never be won or never ends.
#include <optional>

#include "engine/core/field_checks.h"

namespace battle {

class wavegen;

// Enemies a wave may spawn, and seconds a wave may wait after each: more plays for hours.
inline constexpr int kMostEnemiesAWave = 1000;
inline constexpr float kLongestSpawnDelay = 60;

// The first fault of a loaded wave generator: a negative `coinstart`, `percent` or `itemavail` entry
// (the offers' own check knows how many variants there are), `totalwaves` outside 1 to 10 or past the
// last wave that defines anything (enemies, templates or bosses), or a played wave with enemies to
// spawn and no template to spawn them from.
std::optional<engine::FieldFault> wave_fault(const wavegen& waves);

}  // namespace battle
