#pragma once
// The one audio object of a run: the first that starts survives every scene change, and any that a
// later scene brings along removes itself.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace effects {

class AudioManager : public engine::Component {
 public:
  static engine::Ref<AudioManager> instanceRef;

  AudioManager() = default;
  ~AudioManager() override;

  static void describe(engine::Describe<AudioManager>&) {}

  void start() override;
};

}  // namespace effects
