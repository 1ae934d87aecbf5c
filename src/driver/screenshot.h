#pragma once
// What a screenshot is before a painter makes pixels of it: the frame's draw list, the picture's size and
// the folders to find the typefaces and icons in. Each frontend hands it to its own painter.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"

namespace engine {
class World;
}

namespace driver {

inline constexpr int kScreenshotWidth = 720;
inline constexpr int kScreenshotHeight = 1280;

struct Screenshot {
  engine::DrawList list;
  int width = kScreenshotWidth;
  int height = kScreenshotHeight;
  std::vector<std::filesystem::path> font_folders;
  std::filesystem::path icon_folder;
};

// The frame the world shows now, with the game's font folders.
Screenshot screenshot_of(engine::World& world);

// The fonts bundled under `asset_dir`/fonts first, then the system's DejaVu folder.
std::vector<std::filesystem::path> font_folders(const std::filesystem::path& asset_dir);
std::filesystem::path icon_folder(const std::filesystem::path& asset_dir);

}  // namespace driver
