#include "engine/draw/drawing.h"

#include "engine/input/camera.h"
#include "engine/ui/canvas.h"
#include "engine/draw/draw_list_clipping.h"
#include "engine/draw/drawable.h"
#include "engine/input/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/canvas_walk.h"
#include "engine/core/world.h"

namespace engine {

namespace {

template <class Fn>
void for_each_drawable(GameObject& object, Fn fn) {
  for (const auto& c : object.components()) {
    auto* drawable = dynamic_cast<const Drawable*>(c.get());
    if (drawable && c->enabled) fn(*c, *drawable);
  }
}

bool hidden_by_mask(const Component& c) {
  const Mask* mask = c.get<Mask>();
  return mask && mask->enabled && !mask->show_graphic && dynamic_cast<const Image*>(&c);
}

bool draws_outside_mask(const Component& c) {
  const auto* image = dynamic_cast<const Image*>(&c);
  return image && image->rendering_material().get_int(kStencilComparison, kStencilEqual) == kStencilNotEqual;
}

// Outlines reach half their thickness past their geometry.
bool may_show(const DrawCommand& command, const ScreenRect& clip) {
  std::optional<ScreenRect> bounds = command_bounds(command);
  if (!bounds || !clips(clip)) return true;
  float margin = 0.5f * command.thickness + 1;
  ScreenRect reach{bounds->x - margin, bounds->y - margin, bounds->width + 2 * margin, bounds->height + 2 * margin};
  return intersect_clips(reach, clip).has_value();
}

}  // namespace

void Drawing::build(DrawList& list) {
  const Screen& screen = world_.service<Screen>();
  list.clear();
  list.width = screen.width;
  list.height = screen.height;
  const Camera* camera = Camera::main(world_);
  list.background = camera ? camera->background : Color::black();
  DrawContext context{list, world_, camera, camera ? camera->draw_offset : Vec3{}};
  for (GameObject* root : world_.roots()) draw_world(*root, context);
  ui_order_ = 0;
  for_each_ui_object(world_, [&](GameObject& object, const UiRegion& region) { draw_ui(object, region, context); });
  list.sort();
}

void Drawing::draw_world(GameObject& object, DrawContext& context) {
  // Canvases draw their own trees, over the world.
  if (!object.active_in_hierarchy() || object.get<Canvas>()) return;
  for_each_drawable(object, [&](const Component&, const Drawable& d) { d.draw(context); });
  for (int i = 0; i < object.child_count(); ++i) {
    if (GameObject* child = object.child(i)) draw_world(*child, context);
  }
}

void Drawing::draw_ui(GameObject& object, const UiRegion& region, DrawContext& context) {
  DrawList& list = context.list;
  ScreenRect screen{0, 0, list.width, list.height};
  for_each_drawable(object, [&](const Component& c, const Drawable& d) {
    if (hidden_by_mask(c)) return;
    DrawList own;
    DrawContext own_context{own, context.world, context.camera, context.camera_offset};
    d.draw(own_context);
    bool outside = region.masked && draws_outside_mask(c);
    std::vector<ScreenRect> areas;
    if (outside && !region.around_mask_empty) {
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
        placed.order = ui_order_;
        list.add(std::move(placed));
      }
      ++ui_order_;
    }
  });
}

}  // namespace engine
