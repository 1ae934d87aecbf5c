#include "engine/ui/ui_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/vertical_layout.h"

namespace engine {

namespace {

const Canvas* root_canvas_of(UiParts& parts, const UiParts::OnObject* on) {
  return on && on->canvas && parts.is_root(*on->canvas) ? on->canvas : nullptr;
}

// The parent was laid out earlier in the same pass, so its size is the one it has now.
RectTransform::Frame frame_above(UiParts& parts, const RectTransform& rect) {
  const GameObject* above = rect.object().parent();
  const UiParts::OnObject* on = above ? parts.on(*above) : nullptr;
  if (const Canvas* canvas = root_canvas_of(parts, on)) return {canvas->size(), {0.5f, 0.5f}, true};
  if (on && on->rect) return {on->rect->laid_out_size(), on->rect->pivot, true};
  return {};
}

}  // namespace

void lay_out_ui(UiParts& parts) {
  const World& world = parts.world();
  const auto& rects = parts.rects().ordered(world);
  for (size_t i = 0; i < rects.size(); ++i) {
    if (!rects[i].live) continue;
    RectTransform& rect = *rects[i].item;
    rect.lay_out(frame_above(parts, rect), root_canvas_of(parts, parts.on(rect.object())));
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
