#pragma once
// The fills that give the game its depth, as triangles for SDL_RenderGeometry in window pixels: a fill
// that runs from one colour at its top to another at its bottom, and a soft shadow whose edge fades out
// over a blur width. Both take the convex or star-shaped paths that shapes.h makes.
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/math.h"

namespace hb {

struct VerticalGradient {
  SDL_Color top;
  SDL_Color bottom;
  float top_y = 0;  // window pixels (y down); the colours hold beyond the two rows
  float bottom_y = 1;

  SDL_Color at(float y) const;
};

class SoftMesh {
 public:
  void clear();
  bool empty() const { return indices_.empty(); }

  // The path filled with the gradient, its edge one pixel soft.
  void fill_gradient(std::span<const engine::Vec2> points, const VerticalGradient& gradient);
  // The path's shadow: `color` inside, fading to nothing across its edge over `blur` pixels. Offset
  // the path to cast it.
  void shadow(std::span<const engine::Vec2> points, float blur, SDL_Color color);

  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  bool prepare(std::span<const engine::Vec2> points);
  int ring(float offset, float fraction_of_alpha, const VerticalGradient& colors);
  void join(int inner, int outer);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<engine::Vec2> path_;
  std::vector<engine::Vec2> normals_;  // outward, unit length at straight edges
  engine::Vec2 centre_{};
  float inradius_ = 0;  // distance from the centre to the nearest edge
};

}  // namespace hb
