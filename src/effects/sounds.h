#pragma once
// The game's answers in sound: each moment by the name of its effect in assets/sounds/, played
// through the engine's audio service, which applies the player's levels and mute.
#include <string_view>

namespace effects {

// A weapon's shot by its kind (itemnum 0 Blaster to 5 Dynamo); other kinds play nothing.
void play_shot(int weapon_kind);
void play(std::string_view effect, float volume = 1.0f);
void play_music(std::string_view track);

}  // namespace effects
