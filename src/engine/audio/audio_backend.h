#pragma once
// What plays the sounds: SDL2_mixer on the desktop, Web Audio in the browser, nothing headless. The
// audio service has already folded the volumes and mute into each gain, so a backend only plays.
#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Plays effect `name` once; `gain` is above 0 and at most 1.
  virtual void play_sound(const std::string& name, float gain) = 0;
  // Loops track `name` from its start, in place of any track that plays; `gain` is 0 to 1.
  virtual void play_music(const std::string& name, float gain) = 0;
  // The playing track goes on at another gain (0 while muted).
  virtual void set_music_gain(float gain) = 0;
  virtual void stop_music() = 0;
};

}  // namespace engine
