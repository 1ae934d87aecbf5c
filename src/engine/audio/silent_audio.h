#pragma once
// The backend of a run without sound (the sim, tests, a machine without an audio device): it drops
// every request.
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudio final : public AudioBackend {
 public:
  void play_sound(const std::string& /*name*/, float /*gain*/) override {}
  void play_music(const std::string& /*name*/, float /*gain*/) override {}
  void set_music_gain(float /*gain*/) override {}
  void stop_music() override {}
};

}  // namespace engine
