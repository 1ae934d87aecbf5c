#pragma once
// A frame's draw list as one flat array of floats and one string of UTF-8 text, for the page's canvas
// painter to read straight out of the module's memory each frame.
//
// Floats, in order:
//   header   width, height, background r, g, b, a, command count
//   command  kind, r, g, b, a, clip x, y, width, height, then by kind:
//            Polygon, PolygonOutline        thickness, point count, x0, y0, x1, y1, ...
//            Circle, CircleOutline          centre x, y, radius, thickness
//            Line                           x0, y0, x1, y1, thickness
//            RoundedRect, RoundedRectOutline  x, y, width, height, corner radius, thickness
//            Text                           x, y, size, align (0 left, 1 centre, 2 right), bold (1 or 0),
//                                           text start, byte count
//            Icon                           x, y, width, height, id start, byte count (the id is in the text)
//   then     the dressing's float count, 0 or kDressingFloats:
//            gradient (1 or 0), top r, g, b, a, outline r, g, b, a, outline width,
//            shadow offset, blur, r, g, b, a
// Kinds are DrawCommand::Kind's values in order; positions are screen pixels, origin bottom left. Whole
// numbers (counts, offsets) are exact in a float up to 2^24, far beyond a frame's size.
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"

namespace web {

inline constexpr int kHeaderFloats = 7;
inline constexpr int kCommandFloats = 9;
inline constexpr int kDressingFloats = 16;

class DrawBuffer {
 public:
  void encode(const engine::DrawList& list);

  const std::vector<float>& floats() const { return floats_; }
  const std::string& text() const { return text_; }

 private:
  void add_command(const engine::DrawCommand& command, const engine::DrawList& list);
  void add_points(const std::vector<engine::Vec2>& points);
  void add_dressing(const engine::DrawCommand& command);
  void add_text(const std::string& text);

  std::vector<float> floats_;
  std::string text_;
};

}  // namespace web
