/*
 * Plays sound through SDL_mixer, with effects decoded into memory up front and one music track at
 * a time streamed from disk. Opening starts SDL's audio, then the mixer, then loads the effects,
 * and a failure to get a device undoes what was started. Effects are found by name and share a
 * pool of channels, while new music replaces the old. The wrapper at the end turns a failed
 * opening into a silent backend, so its caller gets a usable one either way.
 */
#include "backends/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/silent_audio.h"

namespace hb {
namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: a shot is heard in the frame it is fired
constexpr int kMixingChannels = 24;  // a busy fight has this many effects sounding at once

// A gain outside 0 to 1 is clamped; 0.5 gives 64 of the mixer's 128 steps.
int mixer_volume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlAudio::MusicDeleter::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

SdlAudio::SdlAudio(engine::SoundCatalogue catalogue, std::filesystem::path sound_dir)
    : catalogue_(std::move(catalogue)), sound_dir_(std::move(sound_dir)) {}

// Chunks and music are freed here by hand, because the members' own destruction would come only
// after the mixer is closed. Playback halts first so that nothing being freed is still sounding.
SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  effects_.clear();
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SdlAudio> SdlAudio::open(const engine::SoundCatalogue& catalogue,
                                         const std::filesystem::path& sound_dir, std::string* message) {
  std::string ignored;
  // With a null `message` the text goes to a local string, so the code below can write without
  // checking.
  if (!message) message = &ignored;
  message->clear();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *message = std::string("no audio device (") + SDL_GetError() + "): the game runs without sound";
    return nullptr;
  }
  if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    *message = std::string("no audio device (") + Mix_GetError() + "): the game runs without sound";
    // Balances the successful start of the subsystem above, since no object exists whose
    // destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Ogg Vorbis for the streamed music; the effects decode without it.
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kMixingChannels);
  std::unique_ptr<SdlAudio> audio(new SdlAudio(catalogue, sound_dir));
  *message = audio->load_effects();
  return audio;
}

std::string SdlAudio::load_effects() {
  std::string failures;
  for (const engine::SoundCatalogue::Sound& sound : catalogue_.sounds()) {
    // Music is left out here; play_music opens its file when asked.
    if (sound.kind != engine::SoundCatalogue::Kind::Effect) continue;
    const std::string path = (sound_dir_ / sound.file).string();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      failures += (failures.empty() ? "" : "; ") + path + " (" + Mix_GetError() + ")";
      continue;
    }
    effects_.emplace(sound.name, chunk);
  }
  return failures.empty() ? "" : "some sounds could not be loaded and stay silent: " + failures;
}

void SdlAudio::play_sound(const std::string& name, float gain) {
  auto it = effects_.find(name);
  // Unknown names, and effects that failed to load, are silently ignored.
  if (it == effects_.end()) return;
  // The volume goes on the channel before it starts, so no sample plays at the previous sound's level.
  int channel = Mix_GroupAvailable(-1);
  // When all channels are busy, the sound that has played longest gives way to the new one.
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  Mix_Volume(channel, mixer_volume(gain));
  Mix_PlayChannel(channel, it->second.get(), 0);
}

void SdlAudio::play_music(const std::string& name, float gain) {
  // The current track stops before the name is looked up, so a failed request leaves silence, not
  // the old music.
  stop_music();
  const engine::SoundCatalogue::Sound* sound = catalogue_.find(name);
  if (!sound || sound->kind != engine::SoundCatalogue::Kind::Music) {
    last_error_ = "no music track named '" + name + "'";
    return;
  }
  const std::string path = (sound_dir_ / sound->file).string();
  music_.reset(Mix_LoadMUS(path.c_str()));
  if (!music_) {
    last_error_ = path + ": " + Mix_GetError();
    return;
  }
  Mix_VolumeMusic(mixer_volume(gain));
  // The count of -1 repeats the track until it is stopped.
  if (Mix_PlayMusic(music_.get(), -1) != 0) last_error_ = path + ": " + Mix_GetError();
}

void SdlAudio::set_music_gain(float gain) { Mix_VolumeMusic(mixer_volume(gain)); }

void SdlAudio::stop_music() {
  // The track must stop before its data is freed.
  Mix_HaltMusic();
  music_.reset();
}

std::size_t SdlAudio::decoded_bytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, chunk] : effects_) bytes += chunk->alen;
  return bytes;
}

AudioOpening open_audio(const engine::SoundCatalogue& catalogue, const std::filesystem::path& sound_dir) {
  AudioOpening opening;
  std::unique_ptr<SdlAudio> audio = SdlAudio::open(catalogue, sound_dir, &opening.message);
  // Read before the move below, which leaves `audio` null.
  opening.has_device = audio != nullptr;
  if (audio) {
    opening.backend = std::move(audio);
  } else {
    opening.backend = std::make_unique<engine::SilentAudio>();
  }
  return opening;
}

}  // namespace hb
