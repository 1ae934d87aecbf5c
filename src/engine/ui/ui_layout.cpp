#include "engine/ui/ui_layout.h"

#include "engine/ui/layout_plan.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/vertical_layout.h"

namespace engine {

void lay_out_ui(UiParts& parts) {
  const World& world = parts.world();
  LayoutPlan& plan = parts.layout_plan();
  plan.measure_canvases();
  for (const LayoutPlan::Step& step : plan.steps()) step.rect->lay_out(plan.frame_of(step), step.own_root_canvas);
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
