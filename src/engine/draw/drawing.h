#pragma once
// Builds the frame's draw list from the active scene: every active, enabled drawable component, the
// world first (in hierarchy order, each with its own layer and order), then the canvases over it by
// sort order, each clipped by its masks. The list is then sorted by layer and order.
#include "engine/draw/draw_list.h"
#include "engine/core/service.h"

namespace engine {

class World;
class GameObject;
struct DrawContext;
struct UiRegion;

class Drawing : public Service {
 public:
  explicit Drawing(World& world) : world_(world) {}

  void build(DrawList& list);

 private:
  void draw_world(GameObject& object, DrawContext& context);
  void draw_ui(GameObject& object, const UiRegion& region, DrawContext& context);

  World& world_;
  int ui_order_ = 0;
};

}  // namespace engine
