#pragma once
// A picture is an image kept in the scene for its look (colour, shape, glyph, outline); showing it on
// another image copies that look. The profile pictures, partner pictures and row icons are lists of
// them, indexed by what the store keeps; the menu and the match list the same pictures in one order.
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace social {

using Picture = engine::Ref<engine::Image>;

// `image` takes the look of pictures[index]; an index outside the list, a picture that is gone, or no
// image, leaves the display as it is. True when the picture is shown.
bool show_picture(const engine::Ref<engine::Image>& image, const std::vector<Picture>& pictures, int index);

}  // namespace social
