#pragma once
// Triangles for SDL_RenderGeometry, in window pixels. Every shape gets a one-pixel fringe that fades to
// transparent, which reads as anti-aliasing on any renderer, the software one included.
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/math.h"

namespace hb {

class Mesh {
 public:
  void clear();
  bool empty() const { return indices_.empty(); }

  // A convex or star-shaped polygon (star-shaped about the mean of its points).
  void fill(std::span<const engine::Vec2> points, SDL_Color color);
  // A closed path, `width` pixels wide and centred on the points.
  void stroke(std::span<const engine::Vec2> points, float width, SDL_Color color);
  void line(engine::Vec2 a, engine::Vec2 b, float width, SDL_Color color);

  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  // Drops repeated points and answers the outward miter direction at each remaining point.
  std::span<const engine::Vec2> prepare(std::span<const engine::Vec2> points);
  int vertex(engine::Vec2 p, SDL_Color color);
  void quad(int a, int b, int c, int d);
  void ring(float offset, SDL_Color color);
  void join_rings(int inner_first, int outer_first, int count);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<engine::Vec2> path_;
  std::vector<engine::Vec2> miters_;
};

SDL_Color to_sdl(engine::Color color);

}  // namespace hb
