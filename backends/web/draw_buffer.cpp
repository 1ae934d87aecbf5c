/*
 * Flattens a draw list into floats_ and text_, which hold one frame at a time. encode empties
 * both, writes the header and then appends each command: common fields, fields by kind, and
 * dressing. Records have no overall length, so a reader finds the next command only by consuming
 * exactly the floats written here; a change of order or count has to be made on both sides.
 */
#include "backends/web/draw_buffer.h"

#include "engine/draw/text_weight.h"

namespace web {

using engine::DrawCommand;
using Kind = DrawCommand::Kind;

// Clearing keeps the vector's capacity, so later frames can reuse it. Pointers taken from floats()
// or text() should be fetched again after each call, as growth may move the data.
void DrawBuffer::encode(const engine::DrawList& list) {
  floats_.clear();
  text_.clear();
  const engine::Color& bg = list.background;
  floats_.insert(floats_.end(),
                 {list.width, list.height, bg.r, bg.g, bg.b, bg.a, static_cast<float>(list.commands().size())});
  for (const DrawCommand& command : list.commands()) add_command(command, list);
}

void DrawBuffer::add_points(const std::vector<engine::Vec2>& points) {
  floats_.push_back(static_cast<float>(points.size()));
  for (engine::Vec2 p : points) floats_.insert(floats_.end(), {p.x, p.y});
}

void DrawBuffer::add_command(const DrawCommand& command, const engine::DrawList& list) {
  const engine::Color& c = command.color;
  const engine::ScreenRect& clip = command.clip;
  floats_.insert(floats_.end(),
                 {static_cast<float>(command.kind), c.r, c.g, c.b, c.a, clip.x, clip.y, clip.width, clip.height});
  switch (command.kind) {
    case Kind::Polygon:
    case Kind::PolygonOutline:
      // Filled shapes write a thickness too, so that both kinds of a pair share one layout.
      floats_.push_back(command.thickness);
      add_points(command.points);
      break;
    case Kind::Circle:
    case Kind::CircleOutline:
      floats_.insert(floats_.end(), {command.center.x, command.center.y, command.radius, command.thickness});
      break;
    case Kind::Line: {
      // A line short of its two points is drawn as nothing, as on the desktop.
      engine::Vec2 a = command.points.size() >= 2 ? command.points[0] : engine::Vec2{};
      engine::Vec2 b = command.points.size() >= 2 ? command.points[1] : engine::Vec2{};
      floats_.insert(floats_.end(), {a.x, a.y, b.x, b.y, command.points.size() >= 2 ? command.thickness : 0.0f});
      break;
    }
    case Kind::RoundedRect:
    case Kind::RoundedRectOutline: {
      const engine::ScreenRect& r = command.rect;
      floats_.insert(floats_.end(), {r.x, r.y, r.width, r.height, command.corner_radius, command.thickness});
      break;
    }
    case Kind::Text: {
      // Boldness depends on the frame's size as well as the text's, so it is settled here and sent
      // as a flag.
      bool bold = engine::drawn_bold(command.text_size, list.width, list.height);
      floats_.insert(floats_.end(), {command.center.x, command.center.y, command.text_size,
                                     static_cast<float>(command.align), bold ? 1.0f : 0.0f});
      add_text(command.text);
      break;
    }
    case Kind::Icon: {
      const engine::ScreenRect& r = command.rect;
      floats_.insert(floats_.end(), {r.x, r.y, r.width, r.height});
      add_text(command.icon);
      break;
    }
  }
  add_dressing(command);
}

void DrawBuffer::add_text(const std::string& text) {
  // The start is taken before the text is appended, and lengths are in bytes: "ab" then "é" gives
  // 0, 2 and 2, 2.
  floats_.insert(floats_.end(), {static_cast<float>(text_.size()), static_cast<float>(text.size())});
  text_ += text;
}

void DrawBuffer::add_dressing(const DrawCommand& command) {
  if (!command.is_dressed()) {
    floats_.push_back(0);
    return;
  }
  // Without a top colour the command's own fills the four slots and the gradient flag is 0,
  // keeping the block at 16 floats after its count.
  const engine::Color top = command.top_color.value_or(command.color);
  const engine::Color& rim = command.outline_color;
  const engine::Shadow& shadow = command.shadow;
  floats_.insert(floats_.end(),
                 {static_cast<float>(kDressingFloats), command.top_color ? 1.0f : 0.0f, top.r, top.g, top.b, top.a,
                  rim.r, rim.g, rim.b, rim.a, command.has_outline() ? command.outline_width : 0.0f, shadow.offset,
                  shadow.blur, shadow.color.r, shadow.color.g, shadow.color.b, shadow.color.a});
}

}  // namespace web
