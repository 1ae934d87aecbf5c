/*
 * Collects a frame's primitives in one vector and puts them in painting order. Each shorthand lets
 * make set the kind, colour and sort keys, fills in the fields its kind needs and passes the
 * command to add. What it leaves alone keeps the defaults of DrawCommand, so clips, rims,
 * gradients and shadows are set afterwards, through the reference that add, icon or back returns.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

namespace engine {

// Growing the vector may move the commands, so a reference from an earlier call must not be used
// after this one.
DrawCommand& DrawList::add(DrawCommand command) {
  commands_.push_back(std::move(command));
  return commands_.back();
}

// Layer outweighs order: the pairs (1, 0), (0, 5), (0, 2) come out as (0, 2), (0, 5), (1, 0).
// Indices and references taken before the sort may name another command after it.
void DrawList::sort() {
  // Stability matters: Shape adds a fill and then its outline with equal keys, and the outline
  // must stay on top.
  std::stable_sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
}

namespace {
DrawCommand make(DrawCommand::Kind kind, Color color, int layer, int order) {
  DrawCommand c;
  c.kind = kind;
  c.color = color;
  c.layer = layer;
  c.order = order;
  return c;
}
}  // namespace

// Taken by value and moved along: a temporary is not copied, and a caller that passes a variable
// keeps its points for an outline.
void DrawList::polygon(std::vector<Vec2> points, Color color, int layer, int order) {
  DrawCommand c = make(DrawCommand::Kind::Polygon, color, layer, order);
  c.points = std::move(points);
  add(std::move(c));
}

void DrawList::polygon_outline(std::vector<Vec2> points, Color color, float thickness, int layer, int order) {
  DrawCommand c = make(DrawCommand::Kind::PolygonOutline, color, layer, order);
  c.points = std::move(points);
  c.thickness = thickness;
  add(std::move(c));
}

void DrawList::circle(Vec2 center, float radius, Color color, int layer, int order) {
  DrawCommand c = make(DrawCommand::Kind::Circle, color, layer, order);
  c.center = center;
  c.radius = radius;
  add(std::move(c));
}

void DrawList::circle_outline(Vec2 center, float radius, Color color, float thickness, int layer, int order) {
  DrawCommand c = make(DrawCommand::Kind::CircleOutline, color, layer, order);
  c.center = center;
  c.radius = radius;
  c.thickness = thickness;
  add(std::move(c));
}

void DrawList::line(Vec2 a, Vec2 b, Color color, float thickness, int layer, int order) {
  DrawCommand c = make(DrawCommand::Kind::Line, color, layer, order);
  // The ends travel in `points`, so command_bounds can treat a line like a polygon.
  c.points = {a, b};
  c.thickness = thickness;
  add(std::move(c));
}

void DrawList::rounded_rect(ScreenRect rect, float corner_radius, Color color, int layer, int order) {
  DrawCommand c = make(DrawCommand::Kind::RoundedRect, color, layer, order);
  c.rect = rect;
  c.corner_radius = corner_radius;
  add(std::move(c));
}

void DrawList::rounded_rect_outline(ScreenRect rect, float corner_radius, Color color, float thickness, int layer,
                                    int order) {
  DrawCommand c = make(DrawCommand::Kind::RoundedRectOutline, color, layer, order);
  c.rect = rect;
  c.corner_radius = corner_radius;
  c.thickness = thickness;
  add(std::move(c));
}

void DrawList::text(const std::string& text, Vec2 at, float size, Color color, TextAlign align, int layer, int order) {
  DrawCommand c = make(DrawCommand::Kind::Text, color, layer, order);
  c.text = text;
  c.center = at;
  c.text_size = size;
  c.align = align;
  add(std::move(c));
}

// Returns the command, unlike the other shorthands, so that the caller can give the icon a rim.
DrawCommand& DrawList::icon(const std::string& id, ScreenRect rect, Color color, int layer, int order) {
  DrawCommand c = make(DrawCommand::Kind::Icon, color, layer, order);
  c.icon = id;
  c.rect = rect;
  return add(std::move(c));
}

}  // namespace engine
