/*
 * Keeps a value between two bounds, which may be given in either order, and draws it as a filled
 * bar over a background.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::describe(Describe<Slider>& d) {
  d.field("value", &Slider::value)
      .field("min_value", &Slider::min_value)
      .field("max_value", &Slider::max_value)
      .field("background", &Slider::background)
      .field("fill_color", &Slider::fill_color)
      .field("corner_radius", &Slider::corner_radius);
}

float Slider::normalized_value() const {
  float span = max_value - min_value;
  // A span near zero would divide by nothing, so the bar shows empty. Reversed bounds work: 7.5
  // from 10 to 0 gives -2.5 / -10 = 0.25.
  if (!std::isfinite(value) || !std::isfinite(span) || std::fabs(span) < 1e-9f) return 0;
  return clamp01((value - min_value) / span);
}

void Slider::set_value(float v) {
  if (!std::isfinite(v)) return;
  // std::clamp needs its lower bound first, hence the min and max.
  value = std::clamp(v, std::min(min_value, max_value), std::max(min_value, max_value));
}

void Slider::draw(DrawContext& context) const {
  RectTransform* rect = get<RectTransform>();
  if (!rect) return;
  ScreenRect r = rect->screen_rect();
  float corner = std::clamp(corner_radius * rect->screen_scale(), 0.0f, 0.5f * std::min(r.width, r.height));
  size_t first = context.list.commands().size();
  context.list.rounded_rect(r, corner, background);
  if (float filled = normalized_value(); filled > 0) {
    ScreenRect bar{r.x, r.y, r.width * filled, r.height};
    // A fill 10 pixels wide gets a radius of at most 5, however round the background is.
    context.list.rounded_rect(bar, std::min(corner, 0.5f * bar.width), fill_color);
  }
  place_among_world(*rect, context.list, first);
}

}  // namespace engine
