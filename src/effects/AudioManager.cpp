#include "effects/AudioManager.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace effects {

engine::Ref<AudioManager> AudioManager::instanceRef;

// The handle is compared, not followed: the world it names may be half torn down by now.
AudioManager::~AudioManager() {
  bool is_kept =
      instanceRef.world() == engine::detail::world_of(*this) && instanceRef.id() == engine::detail::id_of(*this);
  if (is_kept) instanceRef = nullptr;
}

void AudioManager::start() {
  if (!instanceRef) {
    instanceRef = this;
    world().keep_across_scenes(object());
    return;
  }
  if (instanceRef.get() != this) world().destroy(object());
}

}  // namespace effects
