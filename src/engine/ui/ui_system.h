#pragma once
// The UI's part in the frame: it keeps track of the enabled UI components, lays the rectangles out at the
// start and end of each frame and before pointer events (so that what is drawn between frames and what
// the game reads agree), takes the pointer and keys over the world, and draws the canvases over it.
#include <string>

#include "engine/core/service.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_parts.h"

namespace engine {

class UiSystem : public Service {
 public:
  explicit UiSystem(World& world);

  void frame_begin() override { layout(); }
  void end_of_frame() override { layout(); }
  void component_enabled(Component& component) override { parts_.add(component); }
  void component_disabled(Component& component) override { parts_.remove(component); }

  void layout();
  UiParts& parts() { return parts_; }
  UiInput& input() { return input_; }

 private:
  UiParts parts_;
  UiInput input_;
  UiDrawPass draw_pass_;
};

}  // namespace engine
