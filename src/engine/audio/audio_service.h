#pragma once
// The one audio service of the game: components ask it for an effect or a looping music track at a
// volume; it applies the player's levels and mute and hands what is to be heard to the installed
// backend. It outlives scenes, as the music does.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_levels.h"
#include "engine/audio/sound_catalogue.h"

namespace engine {

class AudioService {
 public:
  using NoticeSink = std::function<void(const std::string&)>;

  // Starts silent: a SilentAudio backend, the default levels, no catalogue.
  AudioService();

  // Effect `name` once at `volume` (0 to 1). Nothing reaches the backend while muted or at no volume.
  void play(const std::string& name, float volume = 1.0f);
  // Loops `name` at `volume`. Asking for the track that already plays changes only its volume, so a
  // scene that starts its music again does not restart it.
  void play_music(const std::string& name, float volume = 1.0f);
  void stop_music();
  // The track that plays, or empty.
  const std::string& music() const { return music_; }

  const AudioLevels& levels() const { return levels_; }
  // Out-of-range volumes are clamped (clamped()); the playing track follows at once.
  void set_levels(const AudioLevels& levels);
  void set_master_volume(float volume);
  void set_effects_volume(float volume);
  void set_music_volume(float volume);
  void set_muted(bool muted);

  // Once a catalogue is set, names it lacks (or of the other kind) are refused with one notice per
  // name; without one every name goes to the backend.
  void set_catalogue(SoundCatalogue catalogue);
  const SoundCatalogue& catalogue() const { return catalogue_; }

  // Installs `backend` (a SilentAudio when null) and answers the previous one. The playing track
  // carries over to the new backend.
  std::unique_ptr<AudioBackend> install_backend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // Where notices go; standard error unless set.
  void set_notice_sink(NoticeSink sink);

 private:
  bool known(const std::string& name, SoundCatalogue::Kind kind);

  std::unique_ptr<AudioBackend> backend_;
  AudioLevels levels_;
  SoundCatalogue catalogue_;
  std::string music_;
  float music_volume_ = 1.0f;
  std::set<std::string> refused_;  // each told once
  NoticeSink notice_;
};

// The game's audio service; the frontend installs its backend at start.
AudioService& audio();

}  // namespace engine
