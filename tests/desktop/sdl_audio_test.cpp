// The SDL2_mixer backend, on SDL's dummy audio driver (a device that plays into nothing), and with no
// device at all, as on CI.
#include "backends/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/silent_audio.h"
#include "support/temp_dir.h"

namespace {

using engine::SoundCatalogue;

const std::filesystem::path kSoundDir = std::filesystem::path(HB_TEST_DATA_DIR) / ".." / "assets" / "sounds";

// A parse failure is recorded against the running test, and an empty catalogue is returned so that
// the caller never dereferences an empty optional.
SoundCatalogue committed_catalogue() {
  std::string error;
  auto catalogue = SoundCatalogue::parse(test_support::read_file(kSoundDir / "index.json"), &error);
  EXPECT_TRUE(catalogue) << error;
  return catalogue ? *catalogue : SoundCatalogue{};
}

// Picks SDL's audio driver for one test and puts the environment back after it.
class AudioDriver {
 public:
  // Must be constructed before audio is opened, because SDL reads the variable when its audio
  // subsystem starts. The old value is copied into a string since setenv may invalidate the
  // pointer from getenv.
  explicit AudioDriver(const char* name) {
    if (const char* before = std::getenv("SDL_AUDIODRIVER")) previous_ = before;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // An empty optional means the variable was not set at all, which is restored by unsetting it
    // and not by writing an empty value.
    if (previous_) {
      setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> previous_;
};

TEST(SdlAudio, DecodesEveryCommittedEffectAndLoopsEachTrack) {
  // Declared first and so destroyed last: the environment is put back after the audio object is
  // gone.
  AudioDriver driver("dummy");
  const SoundCatalogue catalogue = committed_catalogue();
  std::string message;
  auto audio = hb::SdlAudio::open(catalogue, kSoundDir, &message);
  ASSERT_TRUE(audio) << message;
  EXPECT_EQ(message, "");
  std::size_t effects = 0;
  for (const SoundCatalogue::Sound& sound : catalogue.sounds()) {
    if (sound.kind == SoundCatalogue::Kind::Effect) {
      ++effects;
      audio->play_sound(sound.name, 0.5f);
    } else {
      audio->play_music(sound.name, 0.5f);
      // Checked after each track, so a failure is reported with the name of the track that caused
      // it.
      EXPECT_EQ(audio->last_error(), "") << sound.name;
      audio->set_music_gain(0.0f);
    }
  }
  EXPECT_EQ(audio->loaded_effects(), effects);
  EXPECT_GT(audio->decoded_bytes(), 0u);
  audio->play_sound("no-such-sound", 1.0f);
  // The name belongs to an effect, so a music lookup must miss it and say so in last_error().
  audio->play_music("tap", 1.0f);
  EXPECT_NE(audio->last_error().find("no music track named 'tap'"), std::string::npos);
  audio->stop_music();
}

TEST(SdlAudio, ASoundThatFailsToLoadIsNamedAndTheOthersPlay) {
  AudioDriver driver("dummy");
  test_support::TempDir dir;
  std::filesystem::copy_file(kSoundDir / "tap.ogg", dir / "tap.ogg");
  // The file begins with the Ogg page marker, so it looks like Ogg at first and fails only when
  // more is read.
  test_support::write_file(dir / "broken.ogg", "OggS but nothing after it");
  const SoundCatalogue catalogue = SoundCatalogue::of({{"tap", SoundCatalogue::Kind::Effect, "tap.ogg"},
                                                       {"broken", SoundCatalogue::Kind::Effect, "broken.ogg"},
                                                       {"gone", SoundCatalogue::Kind::Effect, "gone.ogg"}});
  std::string message;
  auto audio = hb::SdlAudio::open(catalogue, dir.path(), &message);
  // Opening succeeds although two of the three files are bad; the message names those two and must
  // leave out the good one.
  ASSERT_TRUE(audio) << message;
  EXPECT_EQ(audio->loaded_effects(), 1u);
  EXPECT_NE(message.find("broken.ogg"), std::string::npos) << message;
  EXPECT_NE(message.find("gone.ogg"), std::string::npos) << message;
  EXPECT_EQ(message.find("tap.ogg"), std::string::npos) << message;
  audio->play_sound("tap", 1.0f);
  audio->play_sound("broken", 1.0f);
}

TEST(SdlAudio, WithoutADeviceTheGameGetsASilentBackendAndOneMessage) {
  AudioDriver driver("no-such-driver");
  const auto opening = hb::open_audio(committed_catalogue(), kSoundDir);
  EXPECT_FALSE(opening.has_device);
  ASSERT_NE(opening.backend, nullptr);
  // The cast shows that the fallback is the silent backend itself, so callers get an object they
  // can call and need no null check.
  EXPECT_NE(dynamic_cast<engine::SilentAudio*>(opening.backend.get()), nullptr);
  EXPECT_NE(opening.message.find("no audio device"), std::string::npos) << opening.message;
  EXPECT_NE(opening.message.find("without sound"), std::string::npos) << opening.message;
  opening.backend->play_sound("tap", 1.0f);
}

}  // namespace
