#include "painter/screenshot.h"

#include <cstdio>

#include "game/game.h"
#include "painter/offscreen.h"
#if __has_include("platform/drawing.h")
#include "platform/drawing.h"
#endif
#include "platform/world.h"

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

bool save_screenshot(platform::World& world, const std::string& png_path, int width, int height,
                     std::string* error) {
  platform::DrawList list;
#if __has_include("platform/drawing.h")
  world.service<platform::Drawing>().build(list);
#else
  (void)world;
#endif
  SurfacePtr surface = paint_to_surface(list, width, height, shared_fonts(), error);
  return surface && save_png(*surface, png_path, error);
}

}  // namespace hb
