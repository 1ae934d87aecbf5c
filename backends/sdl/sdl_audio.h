#pragma once
// Sound on the desktop through SDL2_mixer. The effects are decoded once at opening; a music track is
// streamed from its file while it loops. Without an audio device (a server, CI) the game gets a silent
// backend and one message saying so.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sound_catalogue.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace hb {

class SdlAudio final : public engine::AudioBackend {
 public:
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the default audio device and decodes every effect of `catalogue` from `sound_dir`. Null
  // when no device opens, with `*message` saying why. A sound that fails to load is named in
  // `*message`; the others play.
  static std::unique_ptr<SdlAudio> open(const engine::SoundCatalogue& catalogue, const std::filesystem::path& sound_dir,
                                        std::string* message);

  void play_sound(const std::string& name, float gain) override;
  void play_music(const std::string& name, float gain) override;
  void set_music_gain(float gain) override;
  void stop_music() override;

  std::size_t loaded_effects() const { return effects_.size(); }
  // Memory the decoded effects take.
  std::size_t decoded_bytes() const;
  // The last track that could not be played, or empty.
  const std::string& last_error() const { return last_error_; }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct MusicDeleter {
    void operator()(Mix_Music* music) const;
  };

  SdlAudio(engine::SoundCatalogue catalogue, std::filesystem::path sound_dir);
  std::string load_effects();

  engine::SoundCatalogue catalogue_;
  std::filesystem::path sound_dir_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> effects_;
  std::unique_ptr<Mix_Music, MusicDeleter> music_;
  std::string last_error_;
};

struct AudioOpening {
  std::unique_ptr<engine::AudioBackend> backend;  // never null: a silent recorder without a device
  bool has_device = false;
  std::string message;  // for the player, once; empty when all went well
};

// SdlAudio where a device opens, else the silent backend; the frontend installs what it gets.
AudioOpening open_audio(const engine::SoundCatalogue& catalogue, const std::filesystem::path& sound_dir);

}  // namespace hb
