// A recorded battle plays back to the same state frame for frame, keys pressed between its frames
// included; a recording edited by one event says at which frame the replay parts from it; a damaged
// recording is refused naming what is wrong.
#include <gtest/gtest.h>

#include "driver/bot_play.h"
#include "driver/frame_recorder.h"
#include "driver/keyboard.h"
#include "driver/replay.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"
#include "game/auto_player.h"
#include "game/game.h"

namespace {

// Battles are played by the auto-player or left idle while a recorder takes down their input and
// one digest a frame, and each recording is then handed to the headless replay, which must agree
// or name the frame where it parts. One battle, level 2 with seed 9, is recorded once and shared
// by the Replays tests; the later tests record their own. In each run the recorder is attached
// before the game boots, and finish comes before the recording is read. The constant is 60 * 60 *
// 30 = 108000 frames, half an hour at 60 a second.
constexpr long kBattleFrames = 60L * 60 * 30;

// The auto-player's battle at a level, recorded as the sim records it.
driver::Recording record_battle(int level, uint64_t seed) {
  // Declared before the world, so it is destroyed after it and is still there for every read and
  // write the battle makes.
  engine::ScopedPreferenceStore prefs;
  engine::prefs().set_int("level", level);
  engine::World world(seed);
  driver::FrameRecorder& recorder = driver::start_recording_services(world);
  // Seed, scene and store are the starting point a replay needs. The snapshot is taken after the
  // level is set and before the boot, so it holds the level but nothing the battle itself writes.
  recorder.recording().seed = seed;
  recorder.recording().scene = game::kBattleScene;
  recorder.recording().store = driver::store_snapshot(engine::prefs());
  game::boot(world, game::kBattleScene);
  game::AutoPlayer player(world);
  // The third member is a callback run for each frame; nothing needs to watch the frames here, so
  // it stays empty.
  driver::play_with_bot(world, player, {kBattleFrames, 1, {}});
  recorder.finish(engine::prefs());
  // Returned by value: the caller gets a copy that outlives the world and the recorder of this
  // function.
  return recorder.recording();
}

// Playing the battle is the slow part, so the suite does it once and keeps the result behind a
// static pointer. Each test gets a new fixture object but the same recording: copy it before
// editing, or the tests that run later compare against the edited one.
class Replays : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { battle_ = new driver::Recording(record_battle(2, 9)); }
  static void TearDownTestSuite() { delete battle_; }
  static driver::Recording* battle_;
};
driver::Recording* Replays::battle_ = nullptr;

TEST_F(Replays, ARecordedBattleEndsInTheSameState) {
  // A battle with hardly any input would replay the same even if the events were ignored, so the
  // recording must hold more than 20 of them before the comparison means anything.
  ASSERT_GT(battle_->events.size(), 20u);
  std::string error;
  driver::ReplayCheck check = driver::replay_headless(*battle_, &error);
  EXPECT_TRUE(check.same) << check.message;
  // There is one digest for each recorded frame, so equal counts show that the replay ran to the
  // end and did not stop early with nothing to report.
  EXPECT_EQ(check.frames, battle_->digests.size());
  EXPECT_FALSE(check.parted_at);
  EXPECT_TRUE(error.empty()) << error;
}

// Records the battle a second time instead of replaying it, so it tests the game's own determinism
// apart from the replay code. The seed 10 battle is the counter-check: digests that ignored the
// seed would pass the first three comparisons.
TEST_F(Replays, TheSameSeedGivesTheSameBattleFrameForFrame) {
  driver::Recording again = record_battle(2, 9);
  EXPECT_EQ(again.digests, battle_->digests);
  EXPECT_EQ(again.world, battle_->world);
  EXPECT_EQ(again.prefs, battle_->prefs);
  EXPECT_NE(record_battle(2, 10).digests, battle_->digests) << "the seed reaches the battle";
}

TEST_F(Replays, ARecordingEditedByOneEventSaysWhereTheReplayParts) {
  driver::Recording edited = *battle_;
  // A drop in the middle of the battle lands elsewhere: the end of a drag, not of a press.
  size_t index = edited.events.size() / 2;
  // Walks forward from the middle event to the first Up that directly follows a Move. An Up
  // straight after a Down is a tap, and moving it would test something other than a drop.
  while (edited.events[index].step.kind != engine::PointerStep::Kind::Up ||
         edited.events[index - 1].step.kind != engine::PointerStep::Kind::Move) {
    ++index;
  }
  // A reference into the copy's events, so the shift below changes the edited recording and leaves
  // the shared one as it was. The frame number stays, only the place of the drop moves.
  driver::RecordedEvent& drop = edited.events[index];
  drop.step.at.x += 150;
  std::string error;
  driver::ReplayCheck check = driver::replay_headless(edited, &error);
  EXPECT_FALSE(check.same);
  // An assertion rather than an expectation, because the lines below dereference the optional.
  ASSERT_TRUE(check.parted_at) << check.message;
  // The replay may part in the drop's own frame or in the one after it. For a drop in frame 500,
  // 500 and 501 pass; 499 would mean a difference before the edit, and 502 one noticed too late.
  EXPECT_GE(*check.parted_at, drop.frame);
  EXPECT_LE(*check.parted_at, drop.frame + 1) << "a frame after the edited drop already shows it";
  EXPECT_NE(check.message.find("parts from the recording at frame " + std::to_string(*check.parted_at)),
            std::string::npos)
      << check.message;
}

TEST_F(Replays, AChangedStoreShowsAtTheEnd) {
  driver::Recording edited = *battle_;
  // Flipping the lowest bit always gives another digest, 6 becoming 7 and 7 becoming 6, without
  // any need to know the real one. The frame digests are untouched, so no frame can be named, and
  // the whole message is compared to see that only the store is blamed.
  edited.prefs ^= 1;
  std::string error;
  driver::ReplayCheck check = driver::replay_headless(edited, &error);
  EXPECT_FALSE(check.same);
  EXPECT_FALSE(check.parted_at);
  EXPECT_EQ(check.message, "every frame matched, but at the end the store differs from the recording");
}

// A phone's notch and home bar move the battle's buttons in; its recording keeps them, and replays so.
TEST(SafeAreaReplays, ARecordingKeepsTheSafeAreaItWasPlayedIn) {
  engine::ScopedPreferenceStore prefs;
  engine::World world(4);
  driver::FrameRecorder& recorder = driver::start_recording_services(world);
  // The order is left, right, top, bottom: 90 pixels off the top and 60 off the bottom. They are
  // set before the boot, so that the battle is laid out inside them from its first frame.
  world.service<engine::Screen>().unsafe = {0, 0, 90, 60};
  // The seed must be the one the world was built with, 4, or the replay would draw other random
  // numbers than the battle did.
  driver::start_recording(world, 4, game::kBattleScene);
  game::boot(world, game::kBattleScene);
  // No input is given in this second, so a difference in the replay without margins can come from
  // the layout alone.
  world.advance(1.0f);
  recorder.finish(engine::prefs());
  std::string error;
  // Written to JSON and read back before the replay, so margins lost on either way would show up
  // as well.
  std::optional<driver::Recording> read =
      driver::recording_from_json(driver::recording_json(recorder.recording()), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->unsafe.top, 90);
  EXPECT_EQ(read->unsafe.bottom, 60);
  EXPECT_TRUE(driver::replay_headless(*read, &error).same);
  // The counter-check: if the replay still matched without the margins, the match above would
  // prove nothing about them.
  read->unsafe = {};
  EXPECT_FALSE(driver::replay_headless(*read, &error).same) << "the margins reach the layout";
  EXPECT_FALSE(driver::recording_json(*read).contains("unsafe")) << "left out where nothing was taken off";
}

// Space, R, F and Escape act between frames, not through the pointer: a battle sped up and paused from
// the keyboard replayed as one left at 1x until the keys were recorded too.
TEST(KeyReplays, KeysPressedBetweenFramesReplayAtTheSameMoments) {
  engine::ScopedPreferenceStore prefs;
  engine::prefs().set_int("level", 2);
  engine::World world(9);
  driver::FrameRecorder& recorder = driver::start_recording_services(world);
  recorder.recording().seed = 9;
  recorder.recording().scene = game::kBattleScene;
  recorder.recording().store = driver::store_snapshot(engine::prefs());
  game::boot(world, game::kBattleScene);
  game::AutoPlayer player(world);
  // Exactly 600 frames, so the key that follows belongs to frame 601: a key is recorded under the
  // number of the next frame to run. With every stretch played in full, the four keys fall at 601,
  // 1201, 1231 and 1831.
  driver::play_with_bot(world, player, {600, 0, {}});
  driver::press_key(world, "F");
  driver::play_with_bot(world, player, {600, 0, {}});
  driver::press_key(world, "Escape");
  // Stepped without the auto-player, so between the two Escapes the recording gets frames but no
  // pointer events from it.
  for (int frame = 0; frame < 30; ++frame) world.step();
  driver::press_key(world, "Escape");
  driver::play_with_bot(world, player, {600, 0, {}});
  driver::press_key(world, "F");
  recorder.finish(engine::prefs());
  driver::Recording recording = recorder.recording();
  ASSERT_EQ(recording.keys.size(), 4u);
  EXPECT_EQ(recording.keys[0].frame, 601u) << "the key came before the 601st frame";
  EXPECT_EQ(recording.keys[3].frame, recording.digests.size() + 1) << "after the last frame";

  std::string error;
  driver::ReplayCheck check = driver::replay_headless(recording, &error);
  EXPECT_TRUE(check.same) << check.message;

  driver::Recording keyless = recording;
  keyless.keys.clear();
  check = driver::replay_headless(keyless, &error);
  EXPECT_FALSE(check.same);
  // Without its keys the battle must part at exactly the first key's frame. Unlike the edited
  // drop, no later frame is accepted.
  EXPECT_EQ(check.parted_at, std::optional<uint64_t>{601});

  // The last key changed only the end's state.
  driver::Recording last_lost = recording;
  // That key is recorded one past the last digest, so no frame digest can show its loss and only
  // the state compared at the end can.
  last_lost.keys.pop_back();
  check = driver::replay_headless(last_lost, &error);
  EXPECT_FALSE(check.same);
  EXPECT_FALSE(check.parted_at) << check.message;
}

// Reduced motion shortens the pieces' pops, so it reaches the digests: the browser's wish, which the
// store does not hold, travels in the recording; a stored setting travels in its store.
TEST(ReducedMotionReplays, ARecordingKeepsTheMotionItWasPlayedWith) {
  // Each row turns reduced motion on through one source and leaves the other off, so neither can
  // hide that the other was lost on the way.
  struct Case {
    const char* what;
    bool device_wish;
    const char* stored;  // the setting's value in the store, or nothing
  } cases[] = {{"the device asks for it", true, nullptr}, {"the player chose it", false, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::ScopedPreferenceStore prefs;
    // The key is left out of the store altogether in the first row, so there the device's wish
    // acts alone.
    if (c.stored) engine::prefs().set_int("settings.reduced_motion", std::stoi(c.stored));
    engine::World world(6);
    driver::FrameRecorder& recorder = driver::start_recording_services(world);
    world.service<engine::ViewSettings>().reduced_motion = c.device_wish;
    driver::start_recording(world, 6, game::kBattleScene);
    game::boot(world, game::kBattleScene);
    game::AutoPlayer player(world);
    driver::play_with_bot(world, player, {60L * 20, 1, {}});
    recorder.finish(engine::prefs());
    std::string error;
    std::optional<driver::Recording> read =
        driver::recording_from_json(driver::recording_json(recorder.recording()), &error);
    ASSERT_TRUE(read) << error;
    // In the second row this is false although the motion was reduced: the member carries only the
    // device's wish, and the player's choice must come back through the store.
    EXPECT_EQ(read->reduced_motion, c.device_wish);
    driver::ReplayCheck check = driver::replay_headless(*read, &error);
    EXPECT_TRUE(check.same) << check.message;
    EXPECT_EQ(check.frames, 60u * 20);
    // Both sources are cleared for both rows, since each row has only one of them on. The replay
    // then runs at full motion and must part at some frame; a difference seen only at the end
    // would not do.
    read->reduced_motion = false;
    read->store = nlohmann::json::object();
    EXPECT_TRUE(driver::replay_headless(*read, &error).parted_at) << "the pops reach the world's frames";
  }
}

TEST(RecordingFile, WhatIsWrongIsNamed) {
  engine::ScopedPreferenceStore prefs;
  // The smallest recording with something of each kind: two frames, the second with a length of
  // its own, and one press. It is never replayed as it stands, so its digests can be made-up
  // numbers.
  driver::Recording small;
  small.digests = {1, 2};
  small.frame_seconds = {engine::World::kDefaultFrame, 0.05f};
  small.events = {{1, {engine::PointerStep::Kind::Down, {10, 20}}}};
  EXPECT_FALSE(driver::recording_json(small).contains("keys")) << "left out when nobody typed";
  // A key may name one frame more than an event may. With two frames recorded, 3 is allowed here
  // as a key pressed after the last one, while the table below has an event at 3 and a key at 4
  // refused.
  small.keys = {{1, driver::RecordedKey::Kind::Key, "Escape"}, {3, driver::RecordedKey::Kind::Replace, "Bo"}};
  const nlohmann::json good = driver::recording_json(small);
  std::string error;
  std::optional<driver::Recording> back = driver::recording_from_json(good, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->frame_seconds, small.frame_seconds);
  EXPECT_EQ(back->events.at(0).step.at.y, 20);
  ASSERT_EQ(back->keys.size(), 2u);
  EXPECT_EQ(back->keys[1].kind, driver::RecordedKey::Kind::Replace);
  EXPECT_EQ(back->keys[1].value, "Bo");

  // The JSON pointer says which member of the good recording is replaced, and the message is a
  // part of the error expected for it.
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* message;
  };
  // Several rows sit just past a limit: a screen side of 16385 against 16384, a text of 4097 bytes
  // against 4096, frame 3 for an event where two frames exist. Moving a limit in the reader means
  // moving its row and the message.
  const Case cases[] = {
      {"/seed", -1, "\"seed\" must be a whole number from 0"},
      {"/scene", "menu", "\"scene\" must be a build index"},
      {"/store", 3, "\"store\" must be an object"},
      {"/screen", {0, 1280}, "\"screen\" must be [width, height]"},
      {"/screen", {720, 16385}, "\"screen\" must be [width, height] in whole pixels from 1 to 16384"},
      {"/screen", {1e30, 1e30}, "\"screen\" must be [width, height] in whole pixels from 1 to 16384"},
      {"/screen", {720.5, 1280}, "\"screen\" must be [width, height] in whole pixels from 1 to 16384"},
      {"/events", nullptr, "\"events\" must be a list of the pointer events"},
      {"/frame_times", nullptr, "\"frame_times\" must be a list of [frame, seconds]"},
      {"/frames", 3, "\"digests\" must hold one digest a frame (3)"},
      {"/digests/1", "xyz", "\"digests\" holds \"xyz\", not sixteen hex digits"},
      {"/frame_times", {{5, 0.1}}, "\"frame_times\" holds [5,0.1], not [frame, seconds] of a recorded frame"},
      {"/events/0/frame", 3, "events[0] names frame 3, out of order or past the frames recorded"},
      {"/events/0/down", {1}, "events[0] needs one of \"down\", \"move\" or \"up\""},
      {"/world", 7, "\"world\" and \"prefs\" must be digests"},
      {"/unsafe", {0, 0, 90}, "\"unsafe\" must be [left, right, top, bottom], pixels from 0 to 16384"},
      {"/unsafe", {0, 0, -1, 0}, "\"unsafe\" must be [left, right, top, bottom], pixels from 0 to 16384"},
      {"/reduced_motion", 1, "\"reduced_motion\" must be true or false"},
      {"/keys", 5, "\"keys\" must be a list of the keys and text"},
      {"/keys/1/frame", 4, "keys[1] names frame 4, out of order or past the frames recorded"},
      {"/keys/0/frame", 0, "keys[0] needs a \"frame\": a whole number from 1"},
      {"/keys/0/key", 7, "keys[0] needs one of \"key\", \"text\" or \"replace\" with a text of at most 4096 bytes"},
      {"/keys/0/key", std::string(4097, 'a'), "keys[0] needs one of \"key\", \"text\" or \"replace\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    // Every row starts from the good recording, so the error can only come from the one value
    // replaced.
    nlohmann::json bad = good;
    // Indexing by pointer also creates a member that is absent, which the margin rows need: the
    // good recording has no \"unsafe\" because nothing was taken off.
    bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
    // Cleared so that the message of the row before cannot satisfy this one.
    error.clear();
    EXPECT_FALSE(driver::recording_from_json(bad, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << "[" << error << "]";
  }
  // A member left out is not taken as empty: the recording would replay as another run.
  for (const char* member : {"events", "digests", "frame_times"}) {
    SCOPED_TRACE(member);
    nlohmann::json bad = good;
    bad.erase(member);
    error.clear();
    EXPECT_FALSE(driver::recording_from_json(bad, &error));
    EXPECT_NE(error.find(std::string("\"") + member + "\""), std::string::npos) << "[" << error << "]";
  }
  // Both ends of the allowed range, 16384 and 1, are themselves accepted; the rows with 16385 and
  // 0 above are the nearest refused values.
  nlohmann::json widest = good;
  widest["screen"] = {16384, 1};
  EXPECT_TRUE(driver::recording_from_json(widest, &error)) << error;

  // The store's values are put into the struct directly, past the JSON reader, so it is the replay
  // that has to refuse them: an \"int\" entry holding the text \"three\". The reason must arrive
  // in the error string and name the key.
  driver::Recording bad_store = small;
  bad_store.store = {{"level", {{"int", "three"}}}};
  driver::ReplayCheck check = driver::replay_headless(bad_store, &error);
  EXPECT_FALSE(check.same);
  EXPECT_NE(error.find("\"store\" key level holds"), std::string::npos) << error;
}

}  // namespace
