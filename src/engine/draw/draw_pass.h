#pragma once
// A pass of its own over part of the scene, drawn after the world (the UI over its canvases). The world
// pass leaves the subtrees a pass claims to it.
#include <vector>

namespace engine {

class GameObject;
struct DrawContext;

class DrawPass {
 public:
  virtual ~DrawPass() = default;
  // Adds the objects whose subtrees this pass draws instead of the world pass.
  virtual void claim(std::vector<const GameObject*>& roots) = 0;
  virtual void draw(DrawContext& context) = 0;
};

}  // namespace engine
