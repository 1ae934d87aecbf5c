#pragma once
// What a frame shows, as simple primitives in screen pixels (origin bottom left, y up). The engine
// fills it; frontends only paint it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct ScreenRect {
  float x = 0, y = 0;  // bottom-left corner
  float width = 0, height = 0;
};

// A soft shadow cast straight down under a filled shape or an icon: the shape in `color`, moved down
// `offset` pixels, its edge fading out over `blur` pixels.
struct Shadow {
  float offset = 0;
  float blur = 0;
  Color color = Color::clear();
  bool casts() const { return color.a > 0; }
};

struct DrawCommand {
  enum class Kind {
    Polygon,         // filled convex or star-shaped polygon: `points`
    PolygonOutline,  // closed outline of `points`, `thickness` wide
    Circle,          // filled: `center`, `radius`
    CircleOutline,
    Line,         // `points[0]` to `points[1]`, `thickness` wide
    RoundedRect,  // filled: `rect`, `corner_radius`
    RoundedRectOutline,
    Text,  // `text` at `center` (baseline middle), `text_size` pixels tall, `align`
    Icon,  // icon `icon` fitted into `rect`, in `color`
  };
  Kind kind = Kind::Polygon;
  int layer = 0;  // lower layers are painted first
  int order = 0;  // within a layer
  Color color = Color::white();
  std::vector<Vec2> points;
  Vec2 center{};
  float radius = 0;
  float thickness = 1;
  ScreenRect rect{};
  float corner_radius = 0;
  // Clip rectangle in screen pixels; a zero width means no clipping (masks and scroll views set it).
  ScreenRect clip{};
  std::string text;
  float text_size = 16;
  TextAlign align = TextAlign::Center;
  std::string icon;
  // Filled shapes only: when set, the fill runs from this colour at the shape's top to `color` at its
  // bottom.
  std::optional<Color> top_color;
  // Filled shapes, text and icons: a rim of this width (pixels) around the edge, and a shadow beneath.
  Color outline_color = Color::clear();
  float outline_width = 0;
  Shadow shadow;

  bool is_fill() const { return kind == Kind::Polygon || kind == Kind::Circle || kind == Kind::RoundedRect; }
  bool has_outline() const { return outline_width > 0 && outline_color.a > 0; }
  // Whether the command asks for more than one flat colour.
  bool is_dressed() const { return top_color.has_value() || has_outline() || shadow.casts(); }
};

class DrawList {
 public:
  Color background = Color::black();
  float width = 720;  // screen size in pixels
  float height = 1280;

  void clear() { commands_.clear(); }
  DrawCommand& add(DrawCommand command);
  // Stable sort by layer, then order: equal keys keep the order they were added in.
  void sort();
  const std::vector<DrawCommand>& commands() const { return commands_; }
  DrawCommand& command(size_t index) { return commands_[index]; }
  // The command added last; the list must not be empty.
  DrawCommand& back() { return commands_.back(); }

  // Shorthands for the common shapes.
  void polygon(std::vector<Vec2> points, Color color, int layer = 0, int order = 0);
  void polygon_outline(std::vector<Vec2> points, Color color, float thickness, int layer = 0, int order = 0);
  void circle(Vec2 center, float radius, Color color, int layer = 0, int order = 0);
  void circle_outline(Vec2 center, float radius, Color color, float thickness, int layer = 0, int order = 0);
  void line(Vec2 a, Vec2 b, Color color, float thickness, int layer = 0, int order = 0);
  void rounded_rect(ScreenRect rect, float corner_radius, Color color, int layer = 0, int order = 0);
  void rounded_rect_outline(ScreenRect rect, float corner_radius, Color color, float thickness, int layer = 0,
                            int order = 0);
  void text(const std::string& text, Vec2 at, float size, Color color, TextAlign align = TextAlign::Center,
            int layer = 0, int order = 0);
  DrawCommand& icon(const std::string& id, ScreenRect rect, Color color, int layer = 0, int order = 0);

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
