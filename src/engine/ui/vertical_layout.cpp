/*
 * Walks the children once with a running distance from the top edge, placing each one below the
 * last and optionally fitting its own height to the total.
 */
#include "engine/ui/vertical_layout.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void VerticalLayout::describe(Describe<VerticalLayout>& d) {
  d.field("spacing", &VerticalLayout::spacing)
      .field("padding_top", &VerticalLayout::padding_top)
      .field("padding_bottom", &VerticalLayout::padding_bottom)
      .field("fit_height", &VerticalLayout::fit_height);
}

void VerticalLayout::arrange() {
  RectTransform* own = get<RectTransform>();
  if (!own) return;
  float stacked = padding_top;
  int placed = 0;
  for (int i = 0; i < object().child_count(); ++i) {
    GameObject* child = object().child(i);
    RectTransform* rect = child && child->active_self() ? child->get<RectTransform>() : nullptr;
    if (!rect) continue;
    if (placed++ > 0) stacked += spacing;
    // Children hang from the top edge and keep the height they have.
    float height = rect->size().y;
    // The height is read before this, because it can depend on the anchors; once they coincide,
    // size_delta.y is the height itself.
    rect->anchor_min.y = rect->anchor_max.y = 1;
    rect->size_delta.y = height;
    // With padding_top 10, spacing 5, pivots at 0.5 and heights 40 and 20, the children land at y
    // -30 and -65, and stacked ends at 75.
    rect->set_anchored_position({rect->anchored_position.x, -stacked - (1 - rect->pivot.y) * height});
    stacked += height;
  }
  if (fit_height) own->set_size({own->size().x, stacked + padding_bottom});
}

}  // namespace engine
