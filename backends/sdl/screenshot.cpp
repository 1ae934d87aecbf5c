#include "backends/sdl/screenshot.h"

#include <cstdio>

#include "game/game.h"
#include "backends/sdl/offscreen.h"
#if __has_include("engine/draw/drawing.h")
#include "engine/draw/drawing.h"
#endif
#include "engine/core/world.h"

namespace hb {

namespace {
Fonts& shared_fonts() {
  static Fonts fonts = [] {
    std::string message;
    FontFiles files = find_fonts(default_font_folders(game::asset_dir()), &message);
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    return Fonts(files);
  }();
  return fonts;
}
}  // namespace

bool save_screenshot(engine::World& world, const std::string& png_path, int width, int height,
                     std::string* error) {
  engine::DrawList list;
#if __has_include("engine/draw/drawing.h")
  world.service<engine::Drawing>().build(list);
#else
  (void)world;
#endif
  SurfacePtr surface = paint_to_surface(list, width, height, shared_fonts(), error);
  return surface && save_png(*surface, png_path, error);
}

}  // namespace hb
