/*
 * Chains the font search, offscreen painting and PNG writing; a null surface skips the writing,
 * while a missing font only fills the notice and lets the picture go on.
 */
#include "backends/sdl/screenshot.h"

#include "backends/sdl/offscreen.h"

namespace hb {

bool save_screenshot(const engine::DrawList& list, int width, int height,
                     const std::vector<std::filesystem::path>& font_folders, const std::filesystem::path& icon_folder,
                     const std::string& png_path, std::string* error, std::string* notice) {
  Fonts fonts(find_fonts(font_folders, notice));
  SurfacePtr surface = paint_to_surface(list, width, height, fonts, error, icon_folder);
  return surface && save_png(*surface, png_path, error);
}

}  // namespace hb
