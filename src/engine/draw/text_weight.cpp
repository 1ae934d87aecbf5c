/*
 * Chooses a text's face by a size threshold that follows the screen's tighter axis.
 */
#include "engine/draw/text_weight.h"

#include <algorithm>

namespace engine {

float reference_scale(float screen_width, float screen_height) {
  float scale = std::min(screen_width / kReferenceScreenWidth, screen_height / kReferenceScreenHeight);
  // A zero-sized screen would otherwise give a threshold of 0, making every text bold.
  return scale > 0 ? scale : 1;
}

bool drawn_bold(float text_size, float screen_width, float screen_height) {
  return text_size >= kBoldFromSize * reference_scale(screen_width, screen_height);
}

}  // namespace engine
