/*
 * Turns the player's levels and a request's volume into one gain from 0 to 1.
 */
#include "engine/audio/audio_levels.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN is tested first because std::clamp would let it through: its comparisons with NaN are all
// false.
float clamp_or(float value, float fallback) { return std::isnan(value) ? fallback : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

AudioLevels clamped(const AudioLevels& levels) {
  const AudioLevels defaults;
  return {clamp_or(levels.master, defaults.master), clamp_or(levels.effects, defaults.effects),
          clamp_or(levels.music, defaults.music), levels.muted};
}

float clamped_volume(float volume) { return clamp_or(volume, 0.0f); }

float effect_gain(const AudioLevels& levels, float volume) {
  return levels.muted ? 0.0f : clamped_volume(volume) * levels.effects * levels.master;
}

// With the default levels, a track at volume 0.5 gets 0.5 * 0.6 * 1 = 0.3.
float music_gain(const AudioLevels& levels, float volume) {
  return levels.muted ? 0.0f : clamped_volume(volume) * levels.music * levels.master;
}

}  // namespace engine
