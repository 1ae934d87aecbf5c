#pragma once
// A picture is what an image shows in place of its shape: a glyph (a character or a short word). The
// profile pictures, partner pictures and row icons are lists of them, indexed by what the store keeps.
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace social {

using Picture = std::string;

// `image` shows pictures[index]; an index outside the list, or no image, leaves the display as it is.
// True when the picture is shown.
bool show_picture(const engine::Ref<engine::Image>& image, const std::vector<Picture>& pictures, int index);

}  // namespace social
