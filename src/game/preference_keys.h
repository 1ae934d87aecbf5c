#pragma once
// The game's preference keys as the tools around it see them (--set, --dump prefs, scripts, the page's
// probe), and the sound settings a frontend hands to its audio before the first scene.
#include "progress/audio_settings.h"
#include "progress/known_keys.h"

namespace game {

using progress::KeyValue;
using progress::known_keys;
using progress::KnownKey;
using progress::load_audio_levels;
using progress::value_or_default;

}  // namespace game
