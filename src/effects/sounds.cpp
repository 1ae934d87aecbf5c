#include "effects/sounds.h"

#include <string>

#include "engine/audio/audio_service.h"

namespace effects {

namespace {
constexpr std::string_view kShots[] = {"shot-blaster", "shot-lancer", "shot-arc",
                                       "shot-scatter", "shot-mortar", "shot-dynamo"};
// A full board fires many times a second; its shots sit under the hits and the player's actions.
constexpr float kShotVolume = 0.45f;
}  // namespace

void play_shot(int weapon_kind) {
  if (weapon_kind < 0 || weapon_kind >= static_cast<int>(std::size(kShots))) return;
  play(kShots[weapon_kind], kShotVolume);
}

void play(std::string_view effect, float volume) { engine::audio().play(std::string(effect), volume); }

void play_music(std::string_view track) { engine::audio().play_music(std::string(track)); }

}  // namespace effects
