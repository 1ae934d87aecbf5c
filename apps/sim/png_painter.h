#pragma once
// --screenshot through the hb_screenshot module, loaded on the first picture: a run without one loads
// none of SDL's libraries.
#include <string>

#include "driver/screenshot.h"

namespace sim {

// Writes `shot` to `png_path`. False with `*error` when the module cannot be loaded or the file written;
// `*notice` gets a warning (a missing font) when the picture is made anyway.
bool save_png(const driver::Screenshot& shot, const std::string& png_path, std::string* error, std::string* notice);

}  // namespace sim
