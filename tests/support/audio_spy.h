#pragma once
// An audio backend that hears every request the audio service hands on, so a test can tell what the
// player would have heard, at what gain and in what order.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace test_support {

struct AudioRequest {
  enum class Kind { Sound, Music, MusicGain, StopMusic };
  Kind kind;
  std::string name;  // empty for MusicGain and StopMusic
  float gain = 0.0f;

  bool operator==(const AudioRequest&) const = default;
};

class AudioSpy final : public engine::AudioBackend {
 public:
  void play_sound(const std::string& name, float gain) override;
  void play_music(const std::string& name, float gain) override;
  void set_music_gain(float gain) override;
  void stop_music() override;

  const std::vector<AudioRequest>& requests() const { return requests_; }
  // The names of the requests of `kind`, in the order they came.
  std::vector<std::string> names(AudioRequest::Kind kind = AudioRequest::Kind::Sound) const;
  void clear() { requests_.clear(); }

 private:
  std::vector<AudioRequest> requests_;
};

// Puts a spy in the place of the game's audio backend for as long as it lives, then the previous
// backend back: the audio service is the process's, so no test leaves its spy to the next.
class ScopedAudioSpy {
 public:
  ScopedAudioSpy();
  ~ScopedAudioSpy();
  ScopedAudioSpy(const ScopedAudioSpy&) = delete;
  ScopedAudioSpy& operator=(const ScopedAudioSpy&) = delete;

  AudioSpy& spy() const { return *spy_; }

 private:
  AudioSpy* spy_;
  std::unique_ptr<engine::AudioBackend> previous_;
};

}  // namespace test_support
