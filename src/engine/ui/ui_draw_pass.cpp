/*
 * Draws the UI objects in the order the canvas walk visits them. Each component draws into a list
 * of its own, whose commands are then clipped to the object's region and copied to the frame's
 * list with the region's layer and a rising order number, so later commands get higher numbers.
 */
#include "engine/ui/ui_draw_pass.h"

#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/draw/draw_list_clipping.h"
#include "engine/draw/drawing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_parts.h"

namespace engine {

namespace {

// A material without the stencil property counts as Equal, which means drawn inside the mask.
bool draws_outside_mask(const Image* image) {
  return image && image->rendering_material().get_int(kStencilComparison, kStencilEqual) == kStencilNotEqual;
}

// Outlines reach half their thickness past their geometry.
bool may_show(const DrawCommand& command, const ScreenRect& clip) {
  // A command of unknown extent is kept, as is one under a clip that does not limit anything.
  std::optional<ScreenRect> bounds = command_bounds(command);
  if (!bounds || !clips(clip)) return true;
  // One pixel is added to the half thickness: a thickness of 4 gives a margin of 3.
  float margin = 0.5f * command.thickness + 1;
  ScreenRect reach{bounds->x - margin, bounds->y - margin, bounds->width + 2 * margin, bounds->height + 2 * margin};
  return intersect_clips(reach, clip).has_value();
}

}  // namespace

// Every canvas's subtree, enabled or not: a disabled canvas hides its tree rather than leaving it to the world.
void UiDrawPass::claim(std::vector<const GameObject*>& roots) {
  for (const Canvas* canvas : parts_.canvases_in_hierarchy_order()) roots.push_back(&canvas->object());
}

void UiDrawPass::draw(DrawContext& context) {
  order_ = 0;
  for_each_ui_object(parts_, [&](GameObject& object, const UiRegion& region) { draw_object(object, region, context); });
}

void UiDrawPass::draw_object(GameObject& object, const UiRegion& region, DrawContext& context) {
  DrawList& list = context.list;
  ScreenRect screen{0, 0, list.width, list.height};
  const UiParts::OnObject* on = parts_.on(object);
  const Mask* mask = on ? on->mask : nullptr;
  for (const auto& c : object.components()) {
    const Drawable* drawable = drawing_.drawable_of(*c);
    if (!drawable || !c->enabled) continue;
    const Image* image = parts_.as_image(*c);
    // Only images are hidden; other drawables on the mask's object still draw.
    if (image && mask && mask->enabled && !mask->show_graphic) continue;
    // A separate list lets each command be copied once per visible area, and lets the layer and
    // order the component gave be replaced.
    DrawList own;
    DrawContext own_context{own, context.world, context.camera, context.camera_offset, context.style};
    drawable->draw(own_context);
    bool outside = region.masked && draws_outside_mask(image);
    std::vector<ScreenRect> areas;
    if (outside && !region.around_mask_empty) {
      // What surrounds a mask can take several rectangles, so one command may be added more than
      // once, each copy with its own clip and the same order.
      areas = outside_of(clips(region.around_mask) ? region.around_mask : screen, region.mask);
    } else if (!outside && !region.empty) {
      areas.push_back(region.clip);
    }
    for (const DrawCommand& command : own.commands()) {
      for (const ScreenRect& area : areas) {
        std::optional<ScreenRect> clip = intersect_clips(command.clip, area);
        if (!clip || !may_show(command, *clip)) continue;
        DrawCommand placed = command;
        placed.clip = *clip;
        placed.layer = region.layer;
        placed.order = order_;
        list.add(std::move(placed));
      }
      // Advances for clipped-away commands too, so the numbering does not depend on what is
      // visible.
      ++order_;
    }
  }
}

}  // namespace engine
