/*
 * Rejects a scene that has a controller to show but no usable camera. It first looks for a
 * controller, and only when one is found does a missing camera become an error, so scenes without
 * a battle, menu or match pass. Null roots are skipped throughout.
 */
#include "game/camera_check.h"

#include <string>

#include "battle/starter.h"
#include "engine/core/data_error.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"
#include "meta/menu.h"
#include "social/CountdownTimer.h"

namespace game {

namespace {

// Active as loaded: the scene's objects are not yet live while their load is checked.
bool shown(const engine::GameObject& object) {
  // One inactive ancestor is enough to hide the object, so the whole chain up to the root is
  // tested.
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (!o->active_self()) return false;
  }
  return true;
}

bool has_camera(const std::vector<engine::GameObject*>& roots) {
  for (const engine::GameObject* root : roots) {
    if (!root) continue;
    for (const engine::Camera* camera : root->all_in_children<engine::Camera>(true)) {
      // Both must hold: the component is enabled and its object is active up to the root.
      if (camera->enabled && shown(camera->object())) return true;
    }
  }
  return false;
}

// The first battle, menu or match controller below the roots, as "/Battle #starter".
std::string first_controller(const std::vector<engine::GameObject*>& roots) {
  // Root order comes before kind: a menu below the first root is named ahead of a starter below
  // the second.
  for (const engine::GameObject* root : roots) {
    if (!root) continue;
    if (const auto* c = root->in_children<battle::starter>(true)) return c->object().path() + " #starter";
    if (const auto* c = root->in_children<meta::menu>(true)) return c->object().path() + " #menu";
    if (const auto* c = root->in_children<social::CountdownTimer>(true)) return c->object().path() + " #CountdownTimer";
  }
  return "";
}

}  // namespace

void check_scene_camera(engine::World&, const std::vector<engine::GameObject*>& roots) {
  const std::string controller = first_controller(roots);
  if (controller.empty() || has_camera(roots)) return;
  throw engine::DataError(controller +
                          ": the scene has no camera to show it through; it needs an enabled Camera on an "
                          "active object");
}

}  // namespace game
