#pragma once
// The backend of a run without sound (the sim, tests, a machine without an audio device): it plays
// nothing and keeps the latest requests, so a run can tell what would have been heard.
#include <cstddef>
#include <deque>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

struct AudioRequest {
  enum class Kind { Sound, Music, MusicGain, StopMusic };
  Kind kind;
  std::string name;  // empty for MusicGain and StopMusic
  float gain = 0.0f;

  bool operator==(const AudioRequest&) const = default;
};

class RecordedAudio final : public AudioBackend {
 public:
  // A long run asks for sounds without end; only the latest are kept.
  static constexpr std::size_t kept_requests = 256;

  void play_sound(const std::string& name, float gain) override;
  void play_music(const std::string& name, float gain) override;
  void set_music_gain(float gain) override;
  void stop_music() override;

  const std::deque<AudioRequest>& requests() const { return requests_; }
  std::size_t request_count() const { return request_count_; }
  void clear() { requests_.clear(); }

 private:
  void record(AudioRequest request);

  std::deque<AudioRequest> requests_;
  std::size_t request_count_ = 0;
};

}  // namespace engine
