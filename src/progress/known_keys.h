#pragma once
// Every preference key the game knows, with the value in effect while it is absent; for `--dump prefs`.
#include <span>
#include <string>
#include <variant>

#include "engine/store/preference_store.h"

namespace progress {

using KeyValue = std::variant<int, float, std::string>;

struct KnownKey {
  enum class Access {
    LevelLoader,   // a field of LevelLoader; the default is its constructor value
    Direct,        // read and written by its owner; the default is the store's answer for an absent int
    DirectSeeded,  // as Direct, and the owner writes the default when the key is absent
    Setting,       // one of the game's own settings (sound, look and feel); the default is what an absent key means
  };

  std::string name;
  engine::ValueKind kind;
  KeyValue default_value;  // holds the alternative that `kind` names
  Access access;
};

// In the order of the game's key table: the LevelLoader keys in field order, then "trophyChange", "matchstage",
// the skill keys 1 to 3, and the "upg1"N and "priceupg"N families for the six deck items; last the sound settings, then
// the look-and-feel ones.
std::span<const KnownKey> known_keys();

// The key's stored value, or its default when it is absent or holds a value the game cannot use (which
// the store's notices then tell once).
KeyValue value_or_default(const engine::PreferenceStore& store, const KnownKey& key);

}  // namespace progress
