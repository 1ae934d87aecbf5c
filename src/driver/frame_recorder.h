#pragma once
// Records every pointer event the world's frames take, whoever fed them (a person, a script, the
// auto-player), with each frame's real time and digest. A service: once made it sees every frame.
#include <cstdint>

#include "driver/recording.h"
#include "engine/core/service.h"

namespace engine {
class World;
}

namespace driver {

class FrameRecorder : public engine::Service {
 public:
  explicit FrameRecorder(engine::World& world) : world_(world) {}

  void end_of_frame() override;

  Recording& recording() { return recording_; }
  // Seals the recording with the digests of the world and the store as they are now.
  void finish(const engine::PreferenceStore& store);

 private:
  engine::World& world_;
  Recording recording_;
};

// A recording run's services (start_recording_services) and its recording begun with the run's seed and
// scene, the installed store as the run found it, the screen's size and the device's reduced motion.
// Before the scene's first frame and before the stored settings are read.
FrameRecorder& start_recording(engine::World& world, uint64_t seed, int scene);

}  // namespace driver
