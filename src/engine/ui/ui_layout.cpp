/*
 * Places the planned rectangles first, then lets the enabled stacks position their children.
 */
#include "engine/ui/ui_layout.h"

#include "engine/ui/layout_plan.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/vertical_layout.h"

namespace engine {

void lay_out_ui(UiParts& parts) {
  LayoutPlan& plan = parts.layout_plan();
  plan.measure_canvases();
  for (const LayoutPlan::Step& step : plan.steps()) step.rect->lay_out(plan.frame_of(step), step.own_root_canvas);
  for (VerticalLayout* stack : parts.stacks_in_hierarchy_order()) {
    if (stack->enabled) stack->arrange();
  }
  // Views come last because a stack with fit_height may just have changed the height of the
  // content they move.
  for (ScrollView* view : parts.views_in_hierarchy_order()) {
    if (view->enabled) view->apply();
  }
}

}  // namespace engine
