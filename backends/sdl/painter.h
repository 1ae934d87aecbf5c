#pragma once
// Turns a frame's draw list into pixels on an SDL renderer: plain shapes as soft-edged triangles, shapes
// with a gradient, rim or shadow as cached sprites, icons from the icon cache, text through SDL_ttf,
// the whole screen letterboxed into the renderer's output.
#include <filesystem>
#include <vector>

#include "backends/sdl/dressed_fill.h"
#include "backends/sdl/fonts.h"
#include "backends/sdl/icon_cache.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/mesh.h"
#include "backends/sdl/text_cache.h"
#include "engine/draw/draw_list.h"

namespace hb {

class Painter {
 public:
  // Icons are read from `icon_dir`; without one, icons are left out.
  Painter(SDL_Renderer& renderer, Fonts& fonts, std::filesystem::path icon_dir = {});

  // Paints `list` in the order given (the list arrives sorted). Does not present.
  void paint(const engine::DrawList& list);
  const Letterbox& letterbox() const { return box_; }
  const IconCache& icons() const { return icons_; }
  const SpriteCache& sprites() const { return dressed_.sprites(); }

 private:
  void clear(const engine::DrawList& list);
  void paint_command(const engine::DrawCommand& command);
  void paint_text(const engine::DrawCommand& command);
  void put_text(const engine::DrawCommand& command, SDL_Color color, engine::Vec2 shift);
  void paint_icon(const engine::DrawCommand& command);
  void paint_dressed(const engine::DrawCommand& command);
  bool fill_upright_box(const std::vector<engine::Vec2>& points, SDL_Color color);
  bool paint_disc(engine::Vec2 centre, float radius, SDL_Color color);
  void use_clip(const engine::ScreenRect& clip);
  void flush();
  const std::vector<engine::Vec2>& to_window(const std::vector<engine::Vec2>& points);
  void rect_path(const engine::DrawCommand& command);

  SDL_Renderer& renderer_;
  TextCache text_;
  IconCache icons_;
  DressedFill dressed_;
  static constexpr std::size_t kDiscBudgetBytes = 1u << 20;
  SpriteCache discs_;
  Mesh mesh_;
  Letterbox box_;
  engine::Vec2 screen_{720, 1280};  // the size of the draw list being painted
  PixelRect clip_{};
  std::vector<engine::Vec2> path_;
};

// The colour of the bars beside a letterboxed screen: its background, dimmed.
engine::Color bar_color(engine::Color background);

}  // namespace hb
