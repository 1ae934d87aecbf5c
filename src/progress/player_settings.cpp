/*
 * Loads and saves the look-and-feel settings, bringing stored numbers into the range the game
 * supports. Loading takes the caller's default for a missing or unusable value, and the nearest
 * allowed one for a number out of range, with a notice. It leaves the store's values unchanged,
 * while saving writes all four settings and then flushes.
 */
#include "progress/player_settings.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "progress/usable_values.h"

namespace progress {
namespace {

void note_out_of_range(const engine::PreferenceStore& store, std::string_view key, int stored, const std::string& range,
                       int in_use) {
  const std::string name(key);
  store.notices().note("value " + name, "The stored " + name + " is " + std::to_string(stored) + ", outside " + range +
                                            "; the game goes on with " + std::to_string(in_use) +
                                            " and leaves the stored value as it is.");
}

// A switch is stored as 0 or 1; past those it plays at the nearer one.
bool stored_switch(const engine::PreferenceStore& store, std::string_view key, bool fallback) {
  std::optional<int> value = usable_int(store, std::string(key), fallback ? 1 : 0);
  if (!value) return fallback;
  if (*value == 0 || *value == 1) return *value == 1;
  // A stored 5 counts as on and -3 as off, and both are noted.
  const bool on = *value > 0;
  note_out_of_range(store, key, *value, "0 to 1", on ? 1 : 0);
  return on;
}

int stored_text_size(const engine::PreferenceStore& store, int fallback) {
  std::optional<int> value = usable_int(store, std::string(text_size_key), fallback);
  if (!value) return fallback;
  const int size = nearest_text_size(*value);
  if (size != *value) note_out_of_range(store, text_size_key, *value, "the sizes 100, 125 and 150", size);
  return size;
}

}  // namespace

int nearest_text_size(int percent) {
  int nearest = text_sizes[0];
  for (int size : text_sizes) {
    // Widened before subtracting, because an extreme stored int would overflow. For 130 the
    // distances to 100, 125 and 150 are 30, 5 and 20, so 125 is taken.
    if (std::abs(static_cast<long long>(percent) - size) < std::abs(static_cast<long long>(percent) - nearest)) {
      nearest = size;
    }
  }
  return nearest;
}

PlayerSettings load_player_settings(const engine::PreferenceStore& store, const PlayerSettings& defaults) {
  PlayerSettings settings;
  settings.reduced_motion = stored_switch(store, reduced_motion_key, defaults.reduced_motion);
  settings.haptics = stored_switch(store, haptics_key, defaults.haptics);
  // The default is rounded too, so the fallback is a supported size whatever the caller passes.
  settings.text_size = stored_text_size(store, nearest_text_size(defaults.text_size));
  settings.colour_safe = stored_switch(store, colour_safe_key, defaults.colour_safe);
  return settings;
}

void save_player_settings(engine::PreferenceStore& store, const PlayerSettings& settings) {
  {
    // The inner block ends the transaction before flush() runs, so the flush comes after the four
    // writes are complete.
    engine::PrefsTransaction transaction(store);
    store.set_int(std::string(reduced_motion_key), settings.reduced_motion ? 1 : 0);
    store.set_int(std::string(haptics_key), settings.haptics ? 1 : 0);
    // Rounded on the way out, so a size saved here loads again without a notice.
    store.set_int(std::string(text_size_key), nearest_text_size(settings.text_size));
    store.set_int(std::string(colour_safe_key), settings.colour_safe ? 1 : 0);
  }
  store.flush();
}

}  // namespace progress
