#pragma once
// A component that shows something adds its primitives to the frame's draw list through this.
#include "engine/core/math.h"
#include "engine/draw/draw_list.h"

namespace engine {

class Camera;
class World;
struct Dressing;

struct DrawContext {
  DrawList& list;
  World& world;
  // The main camera as drawn (with the shake offset); null when the scene has none.
  const Camera* camera = nullptr;
  Vec3 camera_offset{};             // shake offset applied to the drawn camera only
  const Dressing* style = nullptr;  // the drawing's; null draws plain
  // World point to screen pixels through the drawn camera; the origin without a camera.
  Vec2 to_screen(Vec3 world_point) const;
  // How many pixels one world unit covers on screen.
  float pixels_per_unit() const;
  // How dressed fills and outlined text look.
  const Dressing& dressing() const;
};

class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void draw(DrawContext& context) const = 0;
};

}  // namespace engine
