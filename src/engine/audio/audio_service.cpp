/*
 * Filters sound requests through the catalogue, scales them by the player's levels and passes them
 * to the current backend. The service itself remembers the track name and its requested volume, so
 * the gain can be worked out again when the levels change or the backend is replaced. An empty
 * track name means that no music plays.
 */
#include "engine/audio/audio_service.h"

#include <cstdio>
#include <utility>

#include "engine/audio/silent_audio.h"

namespace engine {

AudioService::AudioService()
    : backend_(std::make_unique<SilentAudio>()),
      notice_([](const std::string& text) { std::fprintf(stderr, "audio: %s\n", text.c_str()); }) {}

void AudioService::play(const std::string& name, float volume) {
  if (!known(name, SoundCatalogue::Kind::Effect)) return;
  const float gain = effect_gain(levels_, volume);
  if (gain > 0.0f) backend_->play_sound(name, gain);
}

void AudioService::play_music(const std::string& name, float volume) {
  // A refused name leaves the current track and its volume as they were.
  if (!known(name, SoundCatalogue::Kind::Music)) return;
  // Kept without the levels folded in, since set_levels() multiplies it by the new ones later.
  music_volume_ = clamped_volume(volume);
  if (name == music_) {
    backend_->set_music_gain(music_gain(levels_, music_volume_));
    return;
  }
  music_ = name;
  // A muted track still starts, silent, so that unmuting brings it in where it is.
  backend_->play_music(music_, music_gain(levels_, music_volume_));
}

void AudioService::stop_music() {
  if (music_.empty()) return;
  music_.clear();
  backend_->stop_music();
}

void AudioService::set_levels(const AudioLevels& levels) {
  levels_ = clamped(levels);
  if (!music_.empty()) backend_->set_music_gain(music_gain(levels_, music_volume_));
}

void AudioService::set_master_volume(float volume) {
  AudioLevels levels = levels_;
  // NaN becomes 0 here, before set_levels() could replace it with the default level.
  levels.master = clamped_volume(volume);
  set_levels(levels);
}

void AudioService::set_effects_volume(float volume) {
  AudioLevels levels = levels_;
  levels.effects = clamped_volume(volume);
  set_levels(levels);
}

void AudioService::set_music_volume(float volume) {
  AudioLevels levels = levels_;
  levels.music = clamped_volume(volume);
  set_levels(levels);
}

void AudioService::set_muted(bool muted) {
  AudioLevels levels = levels_;
  levels.muted = muted;
  set_levels(levels);
}

void AudioService::set_catalogue(SoundCatalogue catalogue) {
  catalogue_ = std::move(catalogue);
  // Names refused under the old catalogue may give a notice again under the new one.
  refused_.clear();
}

std::unique_ptr<AudioBackend> AudioService::install_backend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<SilentAudio>();
  // The old backend is stopped before the swap because it is handed back to the caller and could
  // otherwise play on beside the new one, which starts the track from its beginning.
  if (!music_.empty()) backend_->stop_music();
  std::swap(backend_, backend);
  if (!music_.empty()) backend_->play_music(music_, music_gain(levels_, music_volume_));
  return backend;
}

void AudioService::set_notice_sink(NoticeSink sink) {
  // An empty std::function throws when called, so a null sink becomes one that does nothing.
  notice_ = sink ? std::move(sink) : [](const std::string&) {};
}

bool AudioService::known(const std::string& name, SoundCatalogue::Kind kind) {
  if (catalogue_.empty()) return true;
  const SoundCatalogue::Sound* sound = catalogue_.find(name);
  if (sound && sound->kind == kind) return true;
  // insert() reports true just the first time a name goes in, which limits the notices to one per
  // name, whichever kind was asked for.
  if (refused_.insert(name).second) {
    notice_(sound ? "'" + name + "' is " +
                        (kind == SoundCatalogue::Kind::Effect ? "music, not an effect" : "an effect, not music")
                  : "no sound named '" + name + "' (assets/sounds/index.json lists the sounds)");
  }
  return false;
}

AudioService& audio() {
  static AudioService service;
  return service;
}

}  // namespace engine
