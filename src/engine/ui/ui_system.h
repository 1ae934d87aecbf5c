#pragma once
// The UI's part in the frame: it keeps track of the enabled UI components and draws the canvases over
// the world.
#include "engine/core/service.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_parts.h"

namespace engine {

class UiSystem : public Service {
 public:
  explicit UiSystem(World& world);

  void component_enabled(Component& component) override { parts_.add(component); }
  void component_disabled(Component& component) override { parts_.remove(component); }

  UiParts& parts() { return parts_; }

 private:
  UiParts parts_;
  UiDrawPass draw_pass_;
};

}  // namespace engine
