#pragma once
// The player's look-and-feel settings in the preference store, under the settings.* keys: reduced
// motion, haptics, the text size and colour-safe colours. None of them changes how a battle plays out;
// reduced motion changes how things move on the way.
#include <string_view>

#include "engine/store/preference_store.h"

namespace progress {

inline constexpr std::string_view reduced_motion_key = "settings.reduced_motion";
inline constexpr std::string_view haptics_key = "settings.haptics";
inline constexpr std::string_view text_size_key = "settings.text_size";
inline constexpr std::string_view colour_safe_key = "settings.colour_safe";

// The text sizes offered, in percent of the designed size, smallest first.
inline constexpr int text_sizes[] = {100, 125, 150};

struct PlayerSettings {
  bool reduced_motion = false;
  bool haptics = true;
  int text_size = 100;  // one of text_sizes
  bool colour_safe = false;

  bool operator==(const PlayerSettings&) const = default;
};

// The stored settings; an absent key keeps what `defaults` holds (the platform's own wish, such as the
// browser's reduced motion). A stored value out of range plays at the nearest sound one, and the store's
// notices say so once; the stored value stays as it is.
PlayerSettings load_player_settings(const engine::PreferenceStore& store, const PlayerSettings& defaults = {});
// Writes all of them together and flushes them.
void save_player_settings(engine::PreferenceStore& store, const PlayerSettings& settings);

// The offered size nearest `percent`.
int nearest_text_size(int percent);

}  // namespace progress
