/*
 * Builds one table of preference keys with their kinds and defaults, and reads any of them back
 * through the checks for usable values. The LevelLoader part is derived from its field list, while
 * the other keys are added by hand from the constants their owners use. Defaults come from
 * default-constructed objects, so building the table does not touch the store.
 */
#include "progress/known_keys.h"

#include <vector>

#include "progress/audio_settings.h"
#include "progress/direct_keys.h"
#include "progress/level_loader.h"
#include "progress/player_settings.h"
#include "progress/usable_values.h"

namespace progress {
namespace {

std::vector<KnownKey> build_table() {
  std::vector<KnownKey> table;
  const LevelLoader defaults;
  for (const LevelLoader::Field& field : LevelLoader::fields()) {
    // The visitor gets a pointer to member and reads it from the unloaded handle, so the variant
    // takes the field's own type and constructor value.
    KeyValue value = std::visit([&](auto member) -> KeyValue { return defaults.*member; }, field.member);
    // The cast relies on ValueKind numbering int, float and string as 0, 1 and 2, the order of
    // KeyValue's alternatives; reordering either would mislabel the keys.
    auto kind = static_cast<engine::ValueKind>(value.index());
    table.push_back({std::string(field.key), kind, std::move(value), KnownKey::Access::LevelLoader});
  }
  auto add_int = [&](std::string name, int value, KnownKey::Access access) {
    table.push_back({std::move(name), engine::ValueKind::Int, value, access});
  };
  add_int(std::string(trophy_change_key), 0, KnownKey::Access::Direct);
  add_int(std::string(live_stake_key), 0, KnownKey::Access::Direct);
  for (int n = 1; n <= skill_count; ++n) add_int(skill_key(n), skill_seed, KnownKey::Access::DirectSeeded);
  for (int n = 1; n <= skill_count; ++n) {
    add_int(skill_price_key(n), skill_price_seed(n), KnownKey::Access::DirectSeeded);
  }
  for (int n = 1; n <= upgradeable_item_count; ++n) {
    add_int(upgrade_level_key(n), upgrade_level_seed, KnownKey::Access::DirectSeeded);
  }
  for (int n = 1; n <= upgradeable_item_count; ++n) {
    add_int(upgrade_price_key(n), upgrade_price_seed, KnownKey::Access::DirectSeeded);
  }
  const engine::AudioLevels sound;
  auto add_volume = [&](std::string_view name, float value) {
    table.push_back({std::string(name), engine::ValueKind::Float, value, KnownKey::Access::Setting});
  };
  add_volume(master_volume_key, sound.master);
  add_volume(effects_volume_key, sound.effects);
  add_volume(music_volume_key, sound.music);
  add_int(std::string(muted_key), sound.muted ? 1 : 0, KnownKey::Access::Setting);
  const PlayerSettings look;
  add_int(std::string(reduced_motion_key), look.reduced_motion ? 1 : 0, KnownKey::Access::Setting);
  add_int(std::string(haptics_key), look.haptics ? 1 : 0, KnownKey::Access::Setting);
  add_int(std::string(text_size_key), look.text_size, KnownKey::Access::Setting);
  add_int(std::string(colour_safe_key), look.colour_safe ? 1 : 0, KnownKey::Access::Setting);
  return table;
}

}  // namespace

std::span<const KnownKey> known_keys() {
  // Built on the first call and kept until the program ends, so the returned span and its names
  // stay valid.
  static const std::vector<KnownKey> table = build_table();
  return table;
}

// The kind must name the alternative held in default_value, or std::get throws. An unusable stored
// value leaves the switch by its break and ends at the default.
KeyValue value_or_default(const engine::PreferenceStore& store, const KnownKey& key) {
  switch (key.kind) {
    case engine::ValueKind::Int:
      if (auto value = usable_int(store, key.name, std::get<int>(key.default_value))) return *value;
      break;
    case engine::ValueKind::Float:
      if (auto value = usable_float(store, key.name, std::get<float>(key.default_value))) return *value;
      break;
    case engine::ValueKind::String:
      if (auto value = usable_string(store, key.name, std::get<std::string>(key.default_value))) return *value;
      break;
  }
  return key.default_value;
}

}  // namespace progress
