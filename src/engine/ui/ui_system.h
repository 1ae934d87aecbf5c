#pragma once
// The UI's part in the frame: it keeps track of the enabled UI components, lays the rectangles out once
// a frame, at its end (so that what is drawn between frames and what the game reads next agree), again
// before pointer events, and at the start of a frame only when the screen or the set of UI components
// changed between frames (a window resized, a scene loaded); it takes the pointer and keys over the
// world, and draws the canvases over it.
#include <cstdint>
#include <string>

#include "engine/core/service.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_parts.h"

namespace engine {

class UiSystem : public Service {
 public:
  explicit UiSystem(World& world);

  void frame_begin() override;
  void end_of_frame() override { layout(); }
  void component_enabled(Component& component) override { parts_.add(component); }
  void component_disabled(Component& component) override { parts_.remove(component); }

  void layout();
  UiParts& parts() { return parts_; }
  UiInput& input() { return input_; }

 private:
  // What the last layout was made for.
  struct Stamp {
    uint64_t rects = 0, stacks = 0, views = 0, order = 0;
    float width = 0, height = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp stamp();

  World& world_;
  Stamp laid_out_for_;
  UiParts parts_;
  UiInput input_;
  UiDrawPass draw_pass_;
};

}  // namespace engine
