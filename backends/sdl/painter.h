#pragma once
// Turns a frame's draw list into pixels on an SDL renderer: shapes as soft-edged triangles, text
// through SDL_ttf, the whole screen letterboxed into the renderer's output.
#include <vector>

#include "painter/fonts.h"
#include "painter/letterbox.h"
#include "painter/mesh.h"
#include "painter/text_cache.h"
#include "platform/draw_list.h"

namespace hb {

class Painter {
 public:
  Painter(SDL_Renderer& renderer, Fonts& fonts);

  // Paints `list` in the order given (the list arrives sorted). Does not present.
  void paint(const platform::DrawList& list);
  const Letterbox& letterbox() const { return box_; }

 private:
  void clear(const platform::DrawList& list);
  void paint_command(const platform::DrawCommand& command);
  void paint_text(const platform::DrawCommand& command);
  void use_clip(const platform::ScreenRect& clip);
  void flush();
  const std::vector<platform::Vec2>& to_window(const std::vector<platform::Vec2>& points);
  void rect_path(const platform::DrawCommand& command);

  SDL_Renderer& renderer_;
  TextCache text_;
  Mesh mesh_;
  Letterbox box_;
  PixelRect clip_{};
  std::vector<platform::Vec2> path_;
};

// The colour of the bars beside a letterboxed screen: its background, dimmed.
platform::Color bar_color(platform::Color background);

}  // namespace hb
