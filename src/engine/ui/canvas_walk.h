#pragma once
// Walks the UI in drawing order: canvases by sort order (ties in hierarchy order), each one's active
// objects in hierarchy order, with the clipping their masks impose. Drawing paints in this order and
// the event system takes the last element under the pointer as the topmost.
#include <functional>

#include "engine/draw/draw_list.h"

namespace engine {

class Canvas;
class GameObject;
class UiParts;
class World;

// UI is painted over the world: draw-list layers from here on belong to canvases.
inline constexpr int kUiLayerBase = 100000;

struct UiRegion {
  const Canvas* canvas = nullptr;
  int layer = kUiLayerBase;
  // Where the object may draw; no clipping when `clip` has zero width, nowhere when `empty`.
  ScreenRect clip{};
  bool empty = false;
  // The innermost enclosing mask, and the region around it, for images drawn outside the mask.
  bool masked = false;
  ScreenRect mask{};
  ScreenRect around_mask{};
  bool around_mask_empty = false;

  bool admits(Vec2 screen_point) const;
};

void for_each_ui_object(World& world, const std::function<void(GameObject&, const UiRegion&)>& visit);
void for_each_ui_object(UiParts& parts, const std::function<void(GameObject&, const UiRegion&)>& visit);

}  // namespace engine
