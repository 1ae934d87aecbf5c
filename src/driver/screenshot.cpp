/*
 * Gathers what a painter needs for one frame: the draw list built by the world's Drawing service,
 * and the folders for fonts and icons.
 */
#include "driver/screenshot.h"

#include "engine/core/world.h"
#include "engine/draw/drawing.h"
#include "game/game.h"

namespace driver {

Screenshot screenshot_of(engine::World& world) {
  Screenshot shot;
  world.service<engine::Drawing>().build(shot.list);
  shot.font_folders = font_folders(game::asset_dir());
  shot.icon_folder = icon_folder(game::asset_dir());
  return shot;
}

std::vector<std::filesystem::path> font_folders(const std::filesystem::path& asset_dir) {
  // HB_SYSTEM_FONT_DIR is a macro, so this folder is fixed at build time.
  return {asset_dir / "fonts", std::filesystem::path(HB_SYSTEM_FONT_DIR)};
}

std::filesystem::path icon_folder(const std::filesystem::path& asset_dir) { return asset_dir / "icons"; }

}  // namespace driver
