#pragma once
// A filled shape of the draw list that carries a gradient, a rim or a shadow, painted as a sprite: the
// picture is rasterized once (the soft shadow is costly in triangles) and blitted wherever the same
// shape appears again, snapped to whole pixels.
#include <string>
#include <vector>

#include "backends/sdl/sprite_cache.h"
#include "engine/draw/draw_list.h"

namespace hb {

// The command's shape in window pixels, as the painter maps it: `scale` window pixels a screen pixel,
// `to_window` the mapping of a point.
struct WindowShape {
  engine::DrawCommand::Kind kind = engine::DrawCommand::Kind::Polygon;
  std::vector<engine::Vec2> points;  // polygons
  engine::Vec2 centre{};             // circles
  float radius = 0;
  float left = 0, top = 0, width = 0, height = 0;  // rounded rectangles
  float corner_radius = 0;
  float scale = 1;
};

class DressedFill {
 public:
  explicit DressedFill(SDL_Renderer& renderer) : renderer_(renderer), sprites_(renderer) {}

  void paint(const engine::DrawCommand& command, const WindowShape& shape);
  const SpriteCache& sprites() const { return sprites_; }

 private:
  SDL_Renderer& renderer_;
  SpriteCache sprites_;
  std::string key_;
};

}  // namespace hb
