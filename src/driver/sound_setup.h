#pragma once
// What every frontend does for sound before the first scene: read the sound index of the assets, give
// it to the audio service, and bring in the player's stored levels. The frontend then installs its own
// backend (SDL2_mixer, Web Audio) with the same index.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/sound_catalogue.h"

namespace driver {

// The index at `asset_dir`/sounds/index.json; nothing, with `*error` saying why, when it cannot be read.
std::optional<engine::SoundCatalogue> read_sound_catalogue(const std::filesystem::path& asset_dir, std::string* error);

// Sets the audio service's catalogue (when there is one) and its levels from the preference store.
void prepare_audio(const std::optional<engine::SoundCatalogue>& catalogue);

std::filesystem::path sound_folder(const std::filesystem::path& asset_dir);

}  // namespace driver
