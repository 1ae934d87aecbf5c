/*
 * Remembers the tagged main camera so that most lookups need no search, and searches the enabled
 * cameras when it no longer qualifies.
 */
#include "engine/view/camera_list.h"

#include "engine/view/camera.h"

namespace engine {

namespace {
bool tagged_main(const Camera& camera) { return camera.object().tag == CameraList::kMainTag; }
}  // namespace

void CameraList::add(Camera& camera) {
  cameras_.add(camera, camera);
  Camera* current = main_.get();
  if (tagged_main(camera) && !(current && current->is_active_and_enabled())) main_ = &camera;
}

void CameraList::remove(Camera& camera) {
  cameras_.remove(camera);
  if (main_ == &camera) main_ = nullptr;
}

Camera* CameraList::main() {
  // The tag is tested again because it can change while the camera stays enabled.
  if (Camera* c = main_.get(); c && c->is_active_and_enabled() && tagged_main(*c)) return c;
  Camera* first = nullptr;
  const auto& members = cameras_.ordered(world_);
  for (size_t i = 0; i < members.size(); ++i) {
    Camera* c = members[i].live ? members[i].item : nullptr;
    if (!c || !c->is_active_and_enabled()) continue;
    if (tagged_main(*c)) {
      main_ = c;
      return c;
    }
    // An untagged fallback is not stored in main_, so a camera tagged later is still found.
    if (!first) first = c;
  }
  return first;
}

}  // namespace engine
