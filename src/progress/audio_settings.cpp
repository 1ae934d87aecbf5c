/*
 * Loads and saves the three volumes and the mute flag, clamping them in both directions so that an
 * out-of-range value neither leaves nor enters the store through here.
 */
#include "progress/audio_settings.h"

#include <string>

namespace progress {
namespace {

float stored_volume(const engine::PreferenceStore& store, std::string_view key, float fallback) {
  return store.get_float(std::string(key), fallback);
}

}  // namespace

engine::AudioLevels load_audio_levels(const engine::PreferenceStore& store) {
  // A default-constructed set supplies the fallback for each key not yet stored.
  const engine::AudioLevels defaults;
  engine::AudioLevels levels;
  levels.master = stored_volume(store, master_volume_key, defaults.master);
  levels.effects = stored_volume(store, effects_volume_key, defaults.effects);
  levels.music = stored_volume(store, music_volume_key, defaults.music);
  // Mute is kept as an integer: saving writes 1 or 0, and loading takes anything but 0 as muted.
  levels.muted = store.get_int(std::string(muted_key), defaults.muted ? 1 : 0) != 0;
  return engine::clamped(levels);
}

void save_audio_levels(engine::PreferenceStore& store, const engine::AudioLevels& levels) {
  const engine::AudioLevels kept = engine::clamped(levels);
  {
    engine::PrefsTransaction transaction(store);
    store.set_float(std::string(master_volume_key), kept.master);
    store.set_float(std::string(effects_volume_key), kept.effects);
    store.set_float(std::string(music_volume_key), kept.music);
    store.set_int(std::string(muted_key), kept.muted ? 1 : 0);
  }
  // Flushed after the transaction's block ends, once all four values are in.
  store.flush();
}

}  // namespace progress
