#pragma once
// A PNG of a frame's draw list, painted without a window.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"

namespace hb {

// Paints `list` letterboxed into `width` x `height` pixels and writes `png_path`, the text in the typeface
// of the first of `font_folders` that holds it, the icons from `icon_folder`. False with `*error` set when it cannot.
// Without a font the picture is made without text and `*notice` says so.
bool save_screenshot(const engine::DrawList& list, int width, int height,
                     const std::vector<std::filesystem::path>& font_folders, const std::filesystem::path& icon_folder,
                     const std::string& png_path, std::string* error, std::string* notice);

}  // namespace hb
