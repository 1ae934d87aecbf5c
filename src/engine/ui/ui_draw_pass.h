#pragma once
// Draws the canvases over the world, in the order the UI walk gives (canvases by sort order, each
// one's objects in hierarchy order), each element clipped by the masks around it.
#include "engine/draw/draw_pass.h"

namespace engine {

class Drawing;
class GameObject;
class UiParts;
struct UiRegion;

class UiDrawPass : public DrawPass {
 public:
  UiDrawPass(UiParts& parts, Drawing& drawing) : parts_(parts), drawing_(drawing) {}

  void claim(std::vector<const GameObject*>& roots) override;
  void draw(DrawContext& context) override;

 private:
  void draw_object(GameObject& object, const UiRegion& region, DrawContext& context);

  UiParts& parts_;
  Drawing& drawing_;
  int order_ = 0;
};

}  // namespace engine
