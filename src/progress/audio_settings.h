#pragma once
// The player's sound settings in the preference store, under keys of the game's own: the volumes as
// floats from 0 to 1, mute as an int (0 or 1).
#include <string_view>

#include "engine/audio/audio_levels.h"
#include "engine/store/preference_store.h"

namespace progress {

inline constexpr std::string_view master_volume_key = "audio.master";
inline constexpr std::string_view effects_volume_key = "audio.effects";
inline constexpr std::string_view music_volume_key = "audio.music";
inline constexpr std::string_view muted_key = "audio.muted";

// The stored levels; an absent key or one of another kind keeps its default, and stored values are
// clamped, since the store is read as outside input.
engine::AudioLevels load_audio_levels(const engine::PreferenceStore& store);
// Writes all four together and flushes them.
void save_audio_levels(engine::PreferenceStore& store, const engine::AudioLevels& levels);

}  // namespace progress
