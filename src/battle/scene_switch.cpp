/*
 * Requests the scene with the configured build index, from start or from the bound operation,
 * after setting the world's time scale back to 1.
 */
#include "battle/scene_switch.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace battle {

void SceneSwitch::describe(engine::Describe<SceneSwitch>& d) {
  d.field("build_index", &SceneSwitch::build_index)
      .field("open_at_start", &SceneSwitch::open_at_start)
      .op("open", &SceneSwitch::open);
}

void SceneSwitch::start() {
  if (open_at_start) open();
}

void SceneSwitch::open() {
  world().set_time_scale(1);
  world().request_scene(build_index);
}

}  // namespace battle
