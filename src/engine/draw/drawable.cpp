/*
 * Gives drawables their view of the frame's camera and style, with a fallback for each when the
 * context has none.
 */
#include "engine/draw/drawable.h"

#include "engine/draw/dressing.h"
#include "engine/view/camera.h"

namespace engine {

Vec2 DrawContext::to_screen(Vec3 world_point) const {
  if (!camera) return {};
  Vec3 p = camera->world_to_screen(world_point, camera_offset);
  return {p.x, p.y};
}

float DrawContext::pixels_per_unit() const { return camera ? camera->pixels_per_unit() : 1.0f; }

const Dressing& DrawContext::dressing() const {
  // Static because a reference to it is returned.
  static const Dressing plain;
  return style ? *style : plain;
}

}  // namespace engine
