// A replay in the page plays on a store of its own and puts the player's back untouched, says when it
// parts from its recording, and refuses what is not a recording without touching anything.
#include "page_replay.h"

#include <gtest/gtest.h>

#include "driver/frame_recorder.h"
#include "driver/replay.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/view/view_settings.h"
#include "game/game.h"

namespace {

// Two seconds of a battle at level 2 with a tap at `tap`, as the page records it; `calm` as a browser
// that prefers reduced motion starts it.
driver::Recording short_battle(bool calm = false, engine::Vec2 tap = {360, 400}) {
  engine::ScopedPreferenceStore store;
  engine::prefs().set_int("level", 2);
  engine::World world(5);
  world.service<engine::ViewSettings>().reduced_motion = calm;
  driver::FrameRecorder& recorder = driver::start_recording(world, 5, game::kBattleScene);
  game::boot(world, game::kBattleScene);
  for (int frame = 0; frame < 120; ++frame) {
    if (frame == 30) engine::apply(world, {engine::PointerStep::Kind::Down, tap});
    if (frame == 32) engine::apply(world, {engine::PointerStep::Kind::Up, tap});
    world.step();
  }
  recorder.finish(engine::prefs());
  return recorder.recording();
}

std::string text_of(const driver::Recording& recording) { return driver::recording_json(recording).dump(); }

// Plays it to its end; answers how it went.
driver::ReplayCheck play_through(web::PageReplay& replay) {
  while (replay.step()) {}
  return replay.check();
}

}  // namespace

TEST(PageReplay, PlaysOnAStoreOfItsOwnAndPutsThePlayersBack) {
  const driver::Recording recording = short_battle();
  engine::ScopedPreferenceStore player;
  engine::prefs().set_int("gem", 7);
  std::string error;
  std::unique_ptr<web::PageReplay> replay = web::PageReplay::open(text_of(recording), &error);
  ASSERT_TRUE(replay) << error;
  EXPECT_NE(&engine::prefs(), &player.store());
  EXPECT_EQ(engine::prefs().get_int("level"), 2) << "the recording's store";
  const driver::ReplayCheck check = play_through(*replay);
  EXPECT_TRUE(replay->over());
  EXPECT_TRUE(check.same) << check.message;
  EXPECT_EQ(check.frames, 120u);
  replay.reset();
  EXPECT_EQ(&engine::prefs(), &player.store());
  EXPECT_EQ(engine::prefs().get_int("gem"), 7);
  EXPECT_FALSE(engine::prefs().has_key("level")) << "nothing of the replay reached the player's store";
}

// The browser's wish is not in the store: the recording carries it, and the replay takes it from there.
// The chest, at (60, 370), lays out the offers, which pop in.
TEST(PageReplay, PlaysARunTheBrowserAskedToCalmAsItWasPlayed) {
  driver::Recording recording = short_battle(true, {60, 370});
  ASSERT_TRUE(recording.reduced_motion);
  std::string error;
  std::unique_ptr<web::PageReplay> replay = web::PageReplay::open(text_of(recording), &error);
  ASSERT_TRUE(replay) << error;
  EXPECT_TRUE(play_through(*replay).same);
  replay.reset();
  recording.reduced_motion = false;
  replay = web::PageReplay::open(text_of(recording), &error);
  ASSERT_TRUE(replay) << error;
  EXPECT_TRUE(play_through(*replay).parted_at) << "the pieces' pops reach the frames";
}

TEST(PageReplay, SaysAtWhichFrameItPartsFromTheRecording) {
  driver::Recording recording = short_battle();
  recording.digests[44] ^= 1;
  std::string error;
  std::unique_ptr<web::PageReplay> replay = web::PageReplay::open(text_of(recording), &error);
  ASSERT_TRUE(replay) << error;
  const driver::ReplayCheck check = play_through(*replay);
  EXPECT_FALSE(check.same);
  EXPECT_EQ(check.parted_at, 45u);
  EXPECT_EQ(check.message, "the replay parts from the recording at frame 45 of 120");
}

TEST(PageReplay, RefusesWhatIsNotARecordingAndLeavesTheStoreAlone) {
  engine::ScopedPreferenceStore player;
  nlohmann::json unknown_scene = driver::recording_json(driver::Recording{});
  unknown_scene["scene"] = 42;
  struct Case {
    std::string text;
    std::string said;
  } cases[] = {
      {"", "JSON"},
      {"[1, 2]", "a recording is a JSON object"},
      {R"({"seed": 1, "scene": 1})", "\"store\" must be an object"},
      {std::string(20, '[') + std::string(20, ']'), "deep"},
      {unknown_scene.dump(), "there is no scene with build index 42"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(web::PageReplay::open(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.text << ": " << error;
    EXPECT_EQ(&engine::prefs(), &player.store()) << c.text;
  }
}
