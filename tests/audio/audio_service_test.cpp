/*
 * Drives an AudioService through its public calls and checks what reaches the backend. A test
 * builds a Rig, which puts a recording spy behind the service and gathers the notices the service
 * gives. Calls such as play, play_music and set_muted then leave requests in the spy, in order,
 * and the expectations compare their kind, name and gain. A gain is the product of the volumes
 * that apply, so the tests work it out by hand from the levels they set.
 */
#include "engine/audio/audio_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/audio_spy.h"

namespace {

using engine::AudioLevels;
using engine::AudioService;
using engine::SoundCatalogue;
using test_support::AudioRequest;
using test_support::AudioSpy;
using Kind = AudioRequest::Kind;

// A service of its own for each test, with a spy for a backend and the notices it gave.
struct Rig {
  // The service owns the backend once it is installed, so spy only borrows it and stays valid as
  // long as the service, or whoever took the backend back, keeps it alive.
  AudioService service;
  AudioSpy* spy = nullptr;
  std::vector<std::string> notices;

  Rig() {
    auto backend = std::make_unique<AudioSpy>();
    // The raw pointer has to be read before the move below, which leaves backend null.
    spy = backend.get();
    service.install_backend(std::move(backend));
    // The sink captures this, so a Rig must stay where it was built: a copy's service would still
    // push its notices into the first one.
    service.set_notice_sink([this](const std::string& text) { notices.push_back(text); });
  }
  const std::vector<AudioRequest>& requests() const { return spy->requests(); }
};

// Holds both kinds, so a test can ask for an effect as music and the other way round. It leaves
// out "music-menu", which other tests play without setting a catalogue.
SoundCatalogue small_catalogue() {
  return SoundCatalogue::of({{"coin", SoundCatalogue::Kind::Effect, "coin.ogg"},
                             {"hit", SoundCatalogue::Kind::Effect, "hit.ogg"},
                             {"music-battle", SoundCatalogue::Kind::Music, "music-battle.ogg"}});
}

TEST(AudioService, AnEffectIsPlayedAtItsVolumeTimesTheEffectsAndMasterVolumes) {
  struct Case {
    AudioLevels levels;
    float volume;
    bool heard;
    float gain;
  };
  // The levels read master, effects, music, muted. The third row gives 1.0 * 0.8 * 0.5 = 0.4; the
  // music level of 0.6 takes no part in an effect's gain. Rows that come to zero expect no request
  // at all, not a request with gain 0.
  const Case cases[] = {
      {{1.0f, 1.0f, 0.6f, false}, 1.0f, true, 1.0f},
      {{0.5f, 0.5f, 0.6f, false}, 1.0f, true, 0.25f},
      {{1.0f, 0.8f, 0.6f, false}, 0.5f, true, 0.4f},
      {{1.0f, 1.0f, 0.6f, true}, 1.0f, false, 0.0f},   // muted
      {{1.0f, 0.0f, 0.6f, false}, 1.0f, false, 0.0f},  // effects off
      {{0.0f, 1.0f, 0.6f, false}, 1.0f, false, 0.0f},  // master off
      {{1.0f, 1.0f, 0.6f, false}, 0.0f, false, 0.0f},  // a silent request
      {{1.0f, 1.0f, 0.6f, false}, 3.0f, true, 1.0f},   // a volume above 1 is 1
      {{1.0f, 1.0f, 0.6f, false}, -1.0f, false, 0.0f},
      {{1.0f, 1.0f, 0.6f, false}, std::numeric_limits<float>::quiet_NaN(), false, 0.0f},
  };
  for (const Case& c : cases) {
    // A new Rig for each row keeps the requests of earlier rows out of the count.
    Rig rig;
    rig.service.set_levels(c.levels);
    rig.service.play("coin", c.volume);
    if (!c.heard) {
      EXPECT_TRUE(rig.requests().empty()) << "volume " << c.volume;
      continue;
    }
    // An ASSERT, because the lines below index the first request.
    ASSERT_EQ(rig.requests().size(), 1u) << "volume " << c.volume;
    EXPECT_EQ(rig.requests()[0].kind, Kind::Sound);
    EXPECT_EQ(rig.requests()[0].name, "coin");
    EXPECT_FLOAT_EQ(rig.requests()[0].gain, c.gain) << "volume " << c.volume;
  }
}

TEST(AudioService, LevelsAreClampedAndANotANumberVolumeKeepsItsDefault) {
  Rig rig;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Out-of-range values go to the nearest end of 0 to 1, while the NaN music volume falls back to
  // the default of a fresh AudioLevels.
  rig.service.set_levels({2.0f, -0.5f, nan, true});
  EXPECT_EQ(rig.service.levels(), (AudioLevels{1.0f, 0.0f, AudioLevels{}.music, true}));
  // The master volume was 1 after the clamp above, and the check below expects 0 once its own
  // setter is given NaN.
  rig.service.set_master_volume(nan);
  rig.service.set_effects_volume(0.25f);
  rig.service.set_music_volume(7.0f);
  rig.service.set_muted(false);
  EXPECT_EQ(rig.service.levels(), (AudioLevels{0.0f, 0.25f, 1.0f, false}));
}

TEST(AudioService, MusicLoopsOnceAndFollowsTheLevels) {
  Rig rig;
  // With master 0.5 and music 0.8 the track starts at 0.5 * 0.8 * 1.0 = 0.4, and the second call
  // at volume 0.5 halves that to 0.2. Unmuting must bring back 0.2, the track's latest volume, not
  // 0.4.
  rig.service.set_levels({0.5f, 1.0f, 0.8f, false});
  rig.service.play_music("music-battle", 1.0f);
  rig.service.play_music("music-battle", 0.5f);  // the same track: only its volume changes
  rig.service.set_muted(true);
  rig.service.set_muted(false);
  // Another track replaces the playing one with a single Music request; no StopMusic is expected
  // between them.
  rig.service.play_music("music-menu", 1.0f);
  rig.service.stop_music();
  rig.service.stop_music();  // nothing plays: nothing to tell the backend
  const std::vector<AudioRequest> expected = {
      {Kind::Music, "music-battle", 0.4f}, {Kind::MusicGain, "", 0.2f},       {Kind::MusicGain, "", 0.0f},
      {Kind::MusicGain, "", 0.2f},         {Kind::Music, "music-menu", 0.4f}, {Kind::StopMusic, "", 0.0f},
  };
  ASSERT_EQ(rig.requests().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Compared field by field, since the gains are float products and need a tolerance that
    // whole-request equality would not give.
    EXPECT_EQ(rig.requests()[i].kind, expected[i].kind) << i;
    EXPECT_EQ(rig.requests()[i].name, expected[i].name) << i;
    EXPECT_FLOAT_EQ(rig.requests()[i].gain, expected[i].gain) << i;
  }
  EXPECT_EQ(rig.service.music(), "");
}

TEST(AudioService, AMutedTrackStartsSilentSoThatUnmutingBringsItIn) {
  Rig rig;
  rig.service.set_muted(true);
  rig.service.play_music("music-menu");
  rig.service.set_muted(false);
  ASSERT_EQ(rig.requests().size(), 2u);
  // Exact equality works here because a muted gain is exactly 0.
  EXPECT_EQ(rig.requests()[0], (AudioRequest{Kind::Music, "music-menu", 0.0f}));
  EXPECT_EQ(rig.requests()[1].kind, Kind::MusicGain);
  EXPECT_FLOAT_EQ(rig.requests()[1].gain, AudioLevels{}.music);
}

TEST(AudioService, WithACatalogueUnknownNamesAndWrongKindsAreRefusedWithOneNoticeEach) {
  Rig rig;
  // Six calls follow, giving two requests and three notices: the second "cion" is refused again
  // but adds no notice.
  rig.service.set_catalogue(small_catalogue());
  rig.service.play("coin");
  rig.service.play("cion");
  rig.service.play("cion");
  rig.service.play("music-battle");
  rig.service.play_music("hit");
  rig.service.play_music("music-battle");
  ASSERT_EQ(rig.requests().size(), 2u);
  EXPECT_EQ(rig.requests()[0].name, "coin");
  EXPECT_EQ(rig.requests()[1].name, "music-battle");
  ASSERT_EQ(rig.notices.size(), 3u);
  EXPECT_NE(rig.notices[0].find("no sound named 'cion'"), std::string::npos) << rig.notices[0];
  EXPECT_NE(rig.notices[1].find("'music-battle' is music, not an effect"), std::string::npos) << rig.notices[1];
  EXPECT_NE(rig.notices[2].find("'hit' is an effect, not music"), std::string::npos) << rig.notices[2];
}

TEST(AudioService, ANewBackendTakesOverThePlayingTrack) {
  Rig rig;
  rig.service.play_music("music-menu", 0.5f);
  auto second = std::make_unique<AudioSpy>();
  AudioSpy* next = second.get();
  auto previous = rig.service.install_backend(std::move(second));
  // Holding the returned backend in previous keeps the first spy alive, so its requests can still
  // be read through rig.spy after the swap.
  ASSERT_EQ(previous.get(), rig.spy);
  EXPECT_EQ(rig.requests().back().kind, Kind::StopMusic);
  ASSERT_EQ(next->requests().size(), 1u);
  EXPECT_EQ(next->requests()[0].kind, Kind::Music);
  EXPECT_EQ(next->requests()[0].name, "music-menu");
  EXPECT_FLOAT_EQ(next->requests()[0].gain, 0.5f * AudioLevels{}.music);
  // The returned backend is dropped here, which destroys the second spy, so next must not be used
  // after this line. The play that follows has only to run without a crash.
  rig.service.install_backend(nullptr);  // back to a silent backend, never to no backend
  rig.service.play("coin");
}

}  // namespace
