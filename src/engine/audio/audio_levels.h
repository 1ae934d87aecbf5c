#pragma once
// The player's volume settings: every sound is played at its own volume times the effects (or music)
// volume times the master volume, and at none while muted.
namespace engine {

struct AudioLevels {
  float master = 1.0f;
  float effects = 1.0f;
  float music = 0.6f;  // under the effects, which carry the game's answers to the player
  bool muted = false;

  bool operator==(const AudioLevels&) const = default;
};

// Each volume brought into 0 to 1; one that is not a number takes its default.
AudioLevels clamped(const AudioLevels& levels);
// A volume of a request (0 to 1); not a number counts as 0.
float clamped_volume(float volume);

// What the backend gets for an effect or a track at `volume`: 0 while muted.
float effect_gain(const AudioLevels& levels, float volume);
float music_gain(const AudioLevels& levels, float volume);

}  // namespace engine
