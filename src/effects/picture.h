#pragma once
// A picture from a list shown on an image: the image takes the picture's look (colour, shape, glyph,
// outline). An index the list does not cover, or a missing picture, leaves the image as it is.
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace effects {

void show_picture(const engine::Ref<engine::Image>& image, const std::vector<engine::Ref<engine::Image>>& pictures,
                  int index);

}  // namespace effects
