/*
 * Keeps backend calls as a list of requests instead of playing them, all through record().
 */
#include "engine/audio/recorded_audio.h"

#include <utility>

namespace engine {

void RecordedAudio::play_sound(const std::string& name, float gain) { record({AudioRequest::Kind::Sound, name, gain}); }

void RecordedAudio::play_music(const std::string& name, float gain) { record({AudioRequest::Kind::Music, name, gain}); }

void RecordedAudio::set_music_gain(float gain) { record({AudioRequest::Kind::MusicGain, "", gain}); }

void RecordedAudio::stop_music() { record({AudioRequest::Kind::StopMusic, "", 0.0f}); }

void RecordedAudio::record(AudioRequest request) {
  // At the limit the oldest request makes room for the new one, while request_count_ goes on
  // counting those dropped.
  if (requests_.size() == kept_requests) requests_.pop_front();
  requests_.push_back(std::move(request));
  ++request_count_;
}

}  // namespace engine
