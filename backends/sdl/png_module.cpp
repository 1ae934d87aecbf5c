// Built as the hb_screenshot module only.
#include "backends/sdl/png_module.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "backends/sdl/screenshot.h"

namespace {

// Text that is too long is cut to leave room for the terminator, so a buffer of 8 bytes gets at
// most 7 characters. Without a buffer nothing is written.
void copy_message(const std::string& text, char* message, int message_size) {
  if (!message || message_size < 1) return;
  size_t length = std::min(text.size(), static_cast<size_t>(message_size - 1));
  std::memcpy(message, text.data(), length);
  message[length] = '\0';
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int hb_paint_png(const engine::DrawList* list, int width, int height,
                                                                   const char* const* font_folders, int folder_count,
                                                                   const char* icon_folder, const char* png_path,
                                                                   char* message, int message_size) {
  // Callers reach this function by name through that pointer type, so a parameter changed on one
  // side only stops the build instead of breaking the call.
  static_assert(std::is_same_v<decltype(&hb_paint_png), hb::PaintPngFunction>);
  // A null folder array is accepted when the count is zero; the picture may then lack text.
  if (!list || !png_path || folder_count < 0 || (folder_count > 0 && !font_folders)) {
    copy_message("the screenshot module was called without a picture to paint", message, message_size);
    return 1;
  }
  std::vector<std::filesystem::path> folders;
  for (int i = 0; i < folder_count; ++i) {
    // Null entries are skipped, and the others keep their order of preference.
    if (font_folders[i]) folders.emplace_back(font_folders[i]);
  }
  std::string error, notice;
  std::filesystem::path icons = icon_folder ? std::filesystem::path(icon_folder) : std::filesystem::path();
  bool written = hb::save_screenshot(*list, width, height, folders, icons, png_path, &error, &notice);
  copy_message(written ? notice : error, message, message_size);
  return written ? 0 : 1;
}
