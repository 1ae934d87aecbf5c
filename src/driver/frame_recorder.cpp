/*
 * Fills a Recording in three steps: start_recording notes the starting conditions, end_of_frame
 * appends what the frame took, and finish adds the closing digests. Each end_of_frame pushes one
 * time and one digest, so both lists share an index, while events carry a frame number because a
 * frame may have none or several.
 */
#include "driver/frame_recorder.h"

#include "driver/digest.h"
#include "driver/replay.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/preference_store.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"

namespace driver {

namespace {
engine::PointerStep::Kind step_kind(engine::PointerEvent::Kind kind) {
  switch (kind) {
    case engine::PointerEvent::Kind::Down: return engine::PointerStep::Kind::Down;
    case engine::PointerEvent::Kind::Up: return engine::PointerStep::Kind::Up;
    case engine::PointerEvent::Kind::Move: break;
  }
  return engine::PointerStep::Kind::Move;
}
}  // namespace

void FrameRecorder::end_of_frame() {
  if (const engine::Input* input = world_.find_service<engine::Input>()) {
    for (const engine::PointerEvent& e : input->frame_events()) {
      // These events belong to the frame now ending, so its number is used as it stands, unlike a
      // key, which is recorded for the frame after.
      recording_.events.push_back({world_.frame(), {step_kind(e.kind), e.position}});
    }
  }
  recording_.frame_seconds.push_back(world_.unscaled_delta_time());
  recording_.digests.push_back(frame_digest(world_));
}

void FrameRecorder::finish(const engine::PreferenceStore& store) {
  recording_.world = world_digest(world_);
  recording_.prefs = store_digest(store);
}

FrameRecorder& start_recording(engine::World& world, uint64_t seed, int scene) {
  FrameRecorder& recorder = start_recording_services(world);
  Recording& recording = recorder.recording();
  recording.seed = seed;
  recording.scene = scene;
  // Copied before the run writes anything, or its own changes would count as part of its starting
  // state.
  recording.store = store_snapshot(engine::prefs());
  const engine::Screen& screen = world.service<engine::Screen>();
  recording.screen = {screen.width, screen.height};
  recording.unsafe = screen.unsafe;
  // The device's wish, before the stored settings are read over it: the store alone would not say it.
  recording.reduced_motion = world.service<engine::ViewSettings>().reduced_motion;
  return recorder;
}

}  // namespace driver
