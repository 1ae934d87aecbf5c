/*
 * On start, claims the world's Kept slot and has its object kept across scenes, or destroys that
 * object if another instance holds the slot.
 */
#include "effects/AudioManager.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace effects {

void AudioManager::start() {
  engine::Ref<AudioManager>& instanceRef = world().service<Kept>().instanceRef;
  if (!instanceRef) {
    instanceRef = this;
    world().keep_across_scenes(object());
    return;
  }
  // The holder itself may start again without being destroyed.
  if (instanceRef.get() != this) world().destroy(object());
}

}  // namespace effects
