#pragma once
// Plays a recording back: the same seed, scene and store, the same pointer events at the same frames,
// and at each frame a comparison with the recorded digest.
#include <cstdint>
#include <optional>
#include <string>

#include "driver/recording.h"

namespace engine {
class World;
}

namespace driver {

struct ReplayCheck {
  bool same = true;
  uint64_t frames = 0;                // frames played
  std::optional<uint64_t> parted_at;  // the first frame whose digest differs
  std::string message;
};

// Feeds the recorded keys and pointer events due for the frame about to run and answers that frame's
// real time. The world must have been started from the recording's seed, store and scene.
class ReplayFeed {
 public:
  explicit ReplayFeed(const Recording& recording) : recording_(recording) {}
  bool done(const engine::World& world) const;
  float before_frame(engine::World& world);
  // After the frame, with the digest a FrameRecorder took of it: false once it differs from the recorded one.
  bool check_frame(const engine::World& world, uint64_t digest, ReplayCheck& check) const;
  // At the end, after any keys that came after the last frame: the world's and the store's digests against
  // the recorded ones.
  void check_end(engine::World& world, ReplayCheck& check);

 private:
  void give_keys_before(engine::World& world, uint64_t frame);

  const Recording& recording_;
  size_t next_event_ = 0;
  size_t next_key_ = 0;
};

class FrameRecorder;

// Services take part in a frame in the order they were made; a recording run and its replay make the
// input, the screen and the recorder first, in this order, as the window does.
FrameRecorder& start_recording_services(engine::World& world);

// Headless, on a memory store of its own; the previous store is put back.
ReplayCheck replay_headless(const Recording& recording, std::string* error);

}  // namespace driver
