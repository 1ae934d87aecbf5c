#pragma once
// A PNG of what the world shows now, painted without a window (the sim's and the desktop's --screenshot).
#include <string>

namespace engine {
class World;
}

namespace hb {

// Builds the frame's draw list through the world's Drawing service, paints it letterboxed into
// `width` x `height` pixels and writes `png_path`. False with `*error` set when it cannot. A missing
// font is reported on stderr once and the picture is made without text.
bool save_screenshot(engine::World& world, const std::string& png_path, int width, int height,
                     std::string* error);

}  // namespace hb
