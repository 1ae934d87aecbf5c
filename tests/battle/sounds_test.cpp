// A battle played through the pointer is heard: every moment of it reaches the audio service by the
// name of a sound that exists, and with no audio device nothing but the silent recorder hears it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "driver/sound_setup.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recorded_audio.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/game.h"
#include "support/battle_player.h"
#include "support/scoped_prefs.h"

namespace {

using engine::AudioRequest;

// Every request the battle makes, kept beyond the recorder's window.
class Listener final : public engine::AudioBackend {
 public:
  explicit Listener(std::set<std::string>& heard, std::set<std::string>& tracks) : heard_(heard), tracks_(tracks) {}
  void play_sound(const std::string& name, float) override { heard_.insert(name); }
  void play_music(const std::string& name, float) override { tracks_.insert(name); }
  void set_music_gain(float) override {}
  void stop_music() override {}

 private:
  std::set<std::string>& heard_;
  std::set<std::string>& tracks_;
};

class BattleSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto catalogue = driver::read_sound_catalogue(game::asset_dir(), &error);
    ASSERT_TRUE(catalogue) << error;
    driver::prepare_audio(catalogue);
    engine::audio().set_notice_sink([this](const std::string& text) { notices.push_back(text); });
    engine::audio().install_backend(std::make_unique<Listener>(heard, tracks));
  }
  void TearDown() override {
    engine::audio().stop_music();
    engine::audio().install_backend(nullptr);
    engine::audio().set_catalogue(engine::SoundCatalogue{});
    engine::audio().set_notice_sink(nullptr);
  }

  test_support::ScopedPrefs prefs;
  std::set<std::string> heard, tracks;
  std::vector<std::string> notices;
};

TEST_F(BattleSounds, APlayedBattleSoundsEachOfItsMomentsByNamesThatExist) {
  engine::prefs().set_int("level", 2);
  engine::World world(5);
  game::boot(world, game::kBattleScene);
  world.advance(0.5f);
  test_support::BattlePlayer player(world);
  ASSERT_TRUE(player.play_to_end(1200));
  EXPECT_TRUE(notices.empty()) << notices.front();
  EXPECT_EQ(tracks, (std::set<std::string>{"music-battle"}));
  for (const char* moment : {"tap", "chest-open", "purchase", "hit", "enemy-death", "coin", "wave-warning"}) {
    EXPECT_TRUE(heard.count(moment)) << moment;
  }
  EXPECT_TRUE(heard.count(player.won() ? "victory" : "defeat"));
  bool any_shot = false;
  for (const std::string& name : heard) any_shot |= name.rfind("shot-", 0) == 0;
  EXPECT_TRUE(any_shot);
}

TEST_F(BattleSounds, TheMenuPlaysItsOwnTrack) {
  engine::prefs().set_int("level", 3);
  engine::World world(5);
  game::boot(world, game::kMenuScene);
  world.advance(0.5f);
  EXPECT_TRUE(notices.empty()) << notices.front();
  EXPECT_EQ(tracks, (std::set<std::string>{"music-menu"}));
}

TEST_F(BattleSounds, MutedTheBattleReachesNoBackendAndStillPlays) {
  engine::audio().set_muted(true);
  engine::World world(5);
  game::boot(world, game::kBattleScene);
  world.advance(0.5f);
  test_support::BattlePlayer player(world);
  player.build();
  player.fight(20);
  EXPECT_TRUE(heard.empty());
  engine::audio().set_muted(false);
}

}  // namespace
