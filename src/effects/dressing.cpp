/*
 * Builds a fresh engine::Dressing on each call and returns it by value, so callers share no state.
 */
#include "effects/dressing.h"

namespace effects {

engine::Dressing dressing() {
  engine::Dressing style;
  style.shadow_ink = {0x1A / 255.0f, 0x10 / 255.0f, 0x30 / 255.0f, 1};
  style.low = {4, 8, 0.25f};
  style.mid = {6, 14, 0.30f};
  style.high = {12, 30, 0.35f};
  style.top_lift = 0.22f;
  style.text_shadow_alpha = 0.35f;
  return style;
}

}  // namespace effects
