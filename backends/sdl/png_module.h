#pragma once
// The entry point of the hb_screenshot module: the painter as a shared module, for a frontend that loads
// SDL only when it is asked for a picture (the sim's --screenshot). Plain C linkage, so it is found by name.
namespace engine {
class DrawList;
}

namespace hb {

inline constexpr const char* kPngModuleFile = "hb_screenshot.so";
inline constexpr const char* kPaintPngSymbol = "hb_paint_png";

// Paints `list` into a `width` x `height` PNG at `png_path`, the text in the first of the `folder_count`
// `font_folders` that holds the typeface, the icons from `icon_folder` (none when null). Answers 0 when the file is
// written, else 1. `message` (of `message_size` bytes) gets what went wrong, or on success a notice such as a missing
// font, or "".
using PaintPngFunction = int (*)(const engine::DrawList* list, int width, int height, const char* const* font_folders,
                                 int folder_count, const char* icon_folder, const char* png_path, char* message,
                                 int message_size);

}  // namespace hb
