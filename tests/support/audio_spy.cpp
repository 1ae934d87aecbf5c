/*
 * Keeps audio requests as a list in the order they arrive, playing nothing, and swaps such a
 * recorder into the audio service for the length of a scope.
 */
#include "support/audio_spy.h"

#include "engine/audio/audio_service.h"

namespace test_support {

void AudioSpy::play_sound(const std::string& name, float gain) {
  requests_.push_back({AudioRequest::Kind::Sound, name, gain});
}

void AudioSpy::play_music(const std::string& name, float gain) {
  requests_.push_back({AudioRequest::Kind::Music, name, gain});
}

void AudioSpy::set_music_gain(float gain) { requests_.push_back({AudioRequest::Kind::MusicGain, "", gain}); }

void AudioSpy::stop_music() { requests_.push_back({AudioRequest::Kind::StopMusic, "", 0.0f}); }

std::vector<std::string> AudioSpy::names(AudioRequest::Kind kind) const {
  std::vector<std::string> found;
  for (const AudioRequest& request : requests_) {
    if (request.kind == kind) found.push_back(request.name);
  }
  return found;
}

ScopedAudioSpy::ScopedAudioSpy() {
  auto spy = std::make_unique<AudioSpy>();
  // The plain pointer is taken before the move hands the spy's ownership to the service.
  spy_ = spy.get();
  previous_ = engine::audio().install_backend(std::move(spy));
}

// Nested spies must end in reverse order, since each puts back the backend it found.
ScopedAudioSpy::~ScopedAudioSpy() { engine::audio().install_backend(std::move(previous_)); }

}  // namespace test_support
