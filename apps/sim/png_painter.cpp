/*
 * Paints a screenshot to a PNG through one function looked up at run time in a separate module.
 * save_png gets the function from load_painter, which opens the module on first use and keeps the
 * pointer, and then flattens the shot's paths into C strings for the call. Loading and painting
 * failures both come back through `error`.
 */
#include "png_painter.h"

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <vector>

#include "backends/sdl/png_module.h"
#include "driver/executable_path.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

// Beside the sim in the build tree; where install() puts it in an installed copy.
std::vector<fs::path> module_places() {
  fs::path folder = driver::executable_path().parent_path();
  return {folder / hb::kPngModuleFile, folder / HB_INSTALLED_MODULE_DIR / hb::kPngModuleFile};
}

hb::PaintPngFunction load_painter(std::string* error) {
  // Set on success only, so a failed load is tried again at the next call.
  static hb::PaintPngFunction loaded = nullptr;
  if (loaded) return loaded;
  std::string tried;
  for (const fs::path& place : module_places()) {
    std::error_code ignored;
    if (!fs::exists(place, ignored)) {
      tried += "\n  " + place.string() + ": not there";
      continue;
    }
    // Never closed: the painter's fonts and SDL stay loaded to the end of the run.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, hb::kPaintPngSymbol) : nullptr;
    if (entry) return loaded = reinterpret_cast<hb::PaintPngFunction>(entry);
    // Covers a failed dlopen and a failed dlsym alike, as dlerror reports the latest of them.
    const char* why = dlerror();
    tried += "\n  " + place.string() + ": " + (why ? why : "no entry point");
  }
  *error = std::string("cannot load the screenshot painter ") + hb::kPngModuleFile + ":" + tried;
  return nullptr;
}

}  // namespace

bool save_png(const driver::Screenshot& shot, const std::string& png_path, std::string* error, std::string* notice) {
  hb::PaintPngFunction paint = load_painter(error);
  if (!paint) return false;
  // folders owns the text that folder_names points into. It must be filled completely first, since
  // growing the vector can move its strings and leave earlier c_str() pointers dangling.
  std::vector<std::string> folders;
  for (const fs::path& folder : shot.font_folders) folders.push_back(folder.string());
  std::vector<const char*> folder_names;
  for (const std::string& folder : folders) folder_names.push_back(folder.c_str());
  std::array<char, 1024> message{};
  const std::string icons = shot.icon_folder.string();
  // The painter answers 0 for success. message starts zeroed, so a painter that writes nothing
  // leaves an empty text.
  bool written = paint(&shot.list, shot.width, shot.height, folder_names.data(), static_cast<int>(folder_names.size()),
                       icons.c_str(), png_path.c_str(), message.data(), static_cast<int>(message.size())) == 0;
  (written ? *notice : *error) = message.data();
  return written;
}

}  // namespace sim
