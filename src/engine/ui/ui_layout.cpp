#include "engine/ui/ui_layout.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/vertical_layout.h"

namespace engine {

namespace {

// The root canvases of the pass, a handful: a rectangle's is found by a short scan, not by two lookups
// by handle for each of hundreds of rectangles.
class RootCanvases {
 public:
  explicit RootCanvases(UiParts& parts) {
    const auto& canvases = parts.canvases().ordered(parts.world());
    for (size_t i = 0; i < canvases.size(); ++i) {
      if (canvases[i].live && parts.is_root(*canvases[i].item)) roots_.push_back(canvases[i].item);
    }
  }
  // The object's first root canvas, as UiParts::on would name it.
  const Canvas* on(const GameObject& object) const {
    for (const Canvas* canvas : roots_) {
      if (&canvas->object() == &object) return canvas;
    }
    return nullptr;
  }

 private:
  std::vector<const Canvas*> roots_;
};

// The frame a rectangle is placed in. Its parent was laid out earlier in the same pass, so its size is
// the one it has now; siblings come one after another and share the answer.
class FrameAbove {
 public:
  FrameAbove(UiParts& parts, const RootCanvases& roots) : parts_(parts), roots_(roots) {}

  RectTransform::Frame of(const RectTransform& rect) {
    const GameObject* above = rect.object().parent();
    if (above != last_) {
      last_ = above;
      frame_ = look_up(above);
    }
    return frame_;
  }

 private:
  RectTransform::Frame look_up(const GameObject* above) const {
    if (!above) return {};
    if (const Canvas* canvas = roots_.on(*above)) return {canvas->size(), {0.5f, 0.5f}, true};
    const UiParts::OnObject* on = parts_.on(*above);
    if (on && on->rect) return {on->rect->laid_out_size(), on->rect->pivot, true};
    return {};
  }

  UiParts& parts_;
  const RootCanvases& roots_;
  const GameObject* last_ = nullptr;
  RectTransform::Frame frame_{};
};

}  // namespace

void lay_out_ui(UiParts& parts) {
  const World& world = parts.world();
  const RootCanvases roots(parts);
  FrameAbove frames(parts, roots);
  const auto& rects = parts.rects().ordered(world);
  for (size_t i = 0; i < rects.size(); ++i) {
    if (!rects[i].live) continue;
    RectTransform& rect = *rects[i].item;
    rect.lay_out(frames.of(rect), roots.on(rect.object()));
  }
  const auto& stacks = parts.stacks().ordered(world);
  for (size_t i = 0; i < stacks.size(); ++i) {
    if (stacks[i].live && stacks[i].item->enabled) stacks[i].item->arrange();
  }
  const auto& views = parts.views().ordered(world);
  for (size_t i = 0; i < views.size(); ++i) {
    if (views[i].live && views[i].item->enabled) views[i].item->apply();
  }
}

}  // namespace engine
