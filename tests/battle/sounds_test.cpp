// A battle played through the pointer is heard: every moment of it reaches the audio backend by the
// name of a sound that exists, and muted nothing reaches it that could be heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/ingame.h"
#include "driver/bot_play.h"
#include "driver/sound_setup.h"
#include "engine/audio/audio_service.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/auto_player.h"
#include "game/game.h"
#include "support/audio_spy.h"
#include "support/bot_moves.h"

namespace {

using Kind = test_support::AudioRequest::Kind;

// Searching backwards from position 0 can match only at the start of the entry, so this is a
// prefix test on the player's logged moves.
bool fought(const game::AutoPlayer& player) {
  return std::any_of(player.log().begin(), player.log().end(),
                     [](const std::string& move) { return move.rfind("fight at", 0) == 0; });
}

// The tests load the real sound catalogue, record what reaches the backend through the spy, and
// collect the audio service's notices; a test that expects only known names also expects no
// notices.
class BattleSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto catalogue = driver::read_sound_catalogue(game::asset_dir(), &error);
    ASSERT_TRUE(catalogue) << error;
    driver::prepare_audio(catalogue);
    engine::audio().set_notice_sink([this](const std::string& text) { notices.push_back(text); });
  }
  // The audio service outlives the fixture. The sink holds a pointer to this object and must be
  // removed, and the music and catalogue are reset so that the next test does not inherit them.
  void TearDown() override {
    engine::audio().stop_music();
    engine::audio().set_catalogue(engine::SoundCatalogue{});
    engine::audio().set_notice_sink(nullptr);
  }

  // Turning the names into a set drops repeats and order, so the tests ask whether a sound was
  // heard, not how often or when.
  std::set<std::string> heard(Kind kind = Kind::Sound) const {
    std::vector<std::string> names = audio.spy().names(kind);
    return {names.begin(), names.end()};
  }

  engine::ScopedPreferenceStore prefs;
  test_support::ScopedAudioSpy audio;
  std::vector<std::string> notices;
};

TEST_F(BattleSounds, APlayedBattleSoundsEachOfItsMomentsByNamesThatExist) {
  engine::prefs().set_int("level", 2);
  engine::World world(5);
  game::boot(world, game::kBattleScene);
  game::AutoPlayer player(world);
  driver::play_with_bot(world, player, {driver::frames_in(1200), 1, {}});
  ASSERT_EQ(player.battles_finished(), 1) << test_support::moves_of(player);
  // The message after a passing check is not evaluated, so front() is read only when there is a
  // notice to show.
  EXPECT_TRUE(notices.empty()) << notices.front();
  EXPECT_EQ(heard(Kind::Music), (std::set<std::string>{"music-battle"}));
  const std::set<std::string> effects = heard();
  for (const char* moment : {"tap", "chest-open", "purchase", "hit", "enemy-death", "coin", "wave-warning"}) {
    EXPECT_TRUE(effects.count(moment)) << moment;
  }
  // The expected closing sound depends on how this battle went, which the finished scene still
  // holds in done.
  EXPECT_TRUE(effects.count(world.all_of_type<battle::ingame>().at(0)->done ? "victory" : "defeat"));
  bool any_shot = false;
  // Any name beginning with "shot-" counts, because the weapons the player ends up with are not
  // fixed here.
  for (const std::string& name : effects) any_shot |= name.rfind("shot-", 0) == 0;
  EXPECT_TRUE(any_shot);
}

TEST_F(BattleSounds, TheMenuPlaysItsOwnTrack) {
  engine::prefs().set_int("level", 3);
  engine::World world(5);
  game::boot(world, game::kMenuScene);
  world.advance(0.5f);
  EXPECT_TRUE(notices.empty()) << notices.front();
  EXPECT_EQ(heard(Kind::Music), (std::set<std::string>{"music-menu"}));
}

TEST_F(BattleSounds, MutedTheBattleReachesNoBackendAndStillPlays) {
  // Muting comes before boot so that it already holds when the scene starts its music.
  engine::audio().set_muted(true);
  engine::World world(5);
  game::boot(world, game::kBattleScene);
  game::AutoPlayer player(world);
  driver::play_with_bot(world, player, {driver::frames_in(40), 0, {}});
  // Silence proves something only if a fight took place, so this is checked before the empty set
  // of sounds.
  ASSERT_TRUE(fought(player)) << test_support::moves_of(player);
  EXPECT_TRUE(heard().empty());
  // Music requests may still arrive while muted, but each must have a gain of 0.
  for (const test_support::AudioRequest& request : audio.spy().requests()) {
    EXPECT_EQ(request.gain, 0.0f) << "the track starts silent, to come in when unmuted";
  }
  // TearDown does not touch the mute, so it is lifted here for the tests that follow.
  engine::audio().set_muted(false);
}

}  // namespace
