/*
 * Drives a world through a recording and compares digests on the way. replay_headless fills a
 * memory store from the recording, builds a world with its seed and screen, then repeats
 * before_frame, World::step and check_frame until the feed is done or a digest differs; check_end
 * then compares the final state. The feed keeps a cursor into the keys and one into the events,
 * and both only move forward, so frames must be played in order from the first.
 */
#include "driver/replay.h"

#include <memory>

#include "driver/digest.h"
#include "driver/frame_recorder.h"
#include "driver/keyboard.h"
#include "engine/core/data_error.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"
#include "game/game.h"

namespace driver {

// With three digests this turns true once three frames have run; a recording without digests is
// done at once.
bool ReplayFeed::done(const engine::World& world) const { return world.frame() >= recording_.digests.size(); }

// Keys act at once, as they did between the frames; pointer events wait in the input for the frame.
void ReplayFeed::give_keys_before(engine::World& world, uint64_t frame) {
  // The cursor waits at the first key due for another frame, so keys must be sorted by frame.
  while (next_key_ < recording_.keys.size() && recording_.keys[next_key_].frame == frame) {
    apply_key(world, recording_.keys[next_key_++]);
  }
}

float ReplayFeed::before_frame(engine::World& world) {
  // frame() counts the frames already run, so the next one is one more, and its time sits at index
  // frame - 1.
  const uint64_t frame = world.frame() + 1;
  give_keys_before(world, frame);
  while (next_event_ < recording_.events.size() && recording_.events[next_event_].frame == frame) {
    engine::apply(world, recording_.events[next_event_++].step);
  }
  return recording_.frame_seconds.at(frame - 1);
}

bool ReplayFeed::check_frame(const engine::World& world, uint64_t digest, ReplayCheck& check) const {
  const uint64_t frame = world.frame();
  check.frames = frame;
  // The step has already raised frame(), so the digest of frame 1 is at index 0.
  if (digest == recording_.digests.at(frame - 1)) return true;
  check.same = false;
  check.parted_at = frame;
  check.message = "the replay parts from the recording at frame " + std::to_string(frame) + " of " +
                  std::to_string(recording_.digests.size());
  return false;
}

void ReplayFeed::check_end(engine::World& world, ReplayCheck& check) {
  // Keeps the message and frame that check_frame reported.
  if (!check.same) return;
  // Keys pressed after the last frame carry a number that was not played, 101 after 100 frames.
  // They may change the world or the store, so they go in before the digests are taken.
  give_keys_before(world, world.frame() + 1);
  const bool world_same = world_digest(world) == recording_.world;
  const bool store_same = store_digest(engine::prefs()) == recording_.prefs;
  if (world_same && store_same) {
    check.message = "the replay reached the recorded state in all " + std::to_string(check.frames) + " frames";
    return;
  }
  check.same = false;
  const char* what = !world_same && !store_same ? "the world and the store differ"
                     : world_same               ? "the store differs"
                                                : "the world differs";
  check.message = std::string("every frame matched, but at the end ") + what + " from the recording";
}

FrameRecorder& start_recording_services(engine::World& world) {
  world.service<engine::Input>();
  world.service<engine::Screen>();
  return world.service<FrameRecorder>();
}

ReplayCheck replay_headless(const Recording& recording, std::string* error) {
  auto previous = engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
  ReplayCheck check;
  if (!restore_store(engine::prefs(), recording.store, error)) {
    engine::install_prefs(std::move(previous));
    check.same = false;
    check.message = *error;
    return check;
  }
  try {
    // The world lives only inside this block, so it is destroyed before the previous store goes
    // back.
    engine::World world(recording.seed);
    FrameRecorder& recorder = start_recording_services(world);
    engine::Screen& screen = world.service<engine::Screen>();
    screen.width = recording.screen.x;
    screen.height = recording.screen.y;
    screen.unsafe = recording.unsafe;
    screen.shown = false;
    world.service<engine::ViewSettings>().reduced_motion = recording.reduced_motion;
    game::boot(world, recording.scene);
    ReplayFeed feed(recording);
    while (!feed.done(world)) {
      world.step(feed.before_frame(world));
      if (!feed.check_frame(world, recorder.recording().digests.back(), check)) break;
    }
    feed.check_end(world, check);
  } catch (const engine::DataError& e) {
    check.same = false;
    check.message = e.what();
    *error = e.what();
  }
  engine::install_prefs(std::move(previous));
  return check;
}

}  // namespace driver
