/*
 * Looks up the main camera on every update, so a change of camera is followed, and leaves the
 * rotation alone while there is none.
 */
#include "effects/cameralook.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"

namespace effects {

void cameralook::describe(engine::Describe<cameralook>&) {}

void cameralook::update() {
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  transform().look_at(camera->transform().position(), engine::Vec3::up());
}

}  // namespace effects
