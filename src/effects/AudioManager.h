#pragma once
// The one audio object of a world: the first that starts survives every scene change, and any that a
// later scene brings along removes itself.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/service.h"

namespace effects {

class AudioManager : public engine::Component {
 public:
  // Which audio object the world keeps. It is the world's, as keeping objects across scenes is, so a
  // second world (a replay, a test) keeps its own.
  struct Kept final : engine::Service {
    explicit Kept(engine::World& /*world*/) {}
    engine::Ref<AudioManager> instanceRef;
  };

  static void describe(engine::Describe<AudioManager>&) {}

  void start() override;
};

}  // namespace effects
