#pragma once
// Sound in the browser through Web Audio. Browsers keep a page silent until the player first taps,
// clicks or presses a key: effects asked for before that are dropped, and the music starts with that
// first touch. The effects are fetched and decoded once, when the backend opens; a track when asked.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sound_catalogue.h"

namespace web {

class WebAudio final : public engine::AudioBackend {
 public:
  // Answers null, with `*message` saying so, when the browser has no Web Audio. `base_url` is where
  // the page serves the catalogue's files ("sounds/").
  static std::unique_ptr<WebAudio> open(const engine::SoundCatalogue& catalogue, const std::string& base_url,
                                        std::string* message);

  void play_sound(const std::string& name, float gain) override;
  void play_music(const std::string& name, float gain) override;
  void set_music_gain(float gain) override;
  void stop_music() override;

 private:
  explicit WebAudio(engine::SoundCatalogue catalogue) : catalogue_(std::move(catalogue)) {}
  const engine::SoundCatalogue::Sound* find(const std::string& name, engine::SoundCatalogue::Kind kind) const;

  engine::SoundCatalogue catalogue_;
};

}  // namespace web
