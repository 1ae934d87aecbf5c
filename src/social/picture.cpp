#include "social/picture.h"

#include "engine/ui/image.h"

namespace social {

bool show_picture(const engine::Ref<engine::Image>& image, const std::vector<Picture>& pictures, int index) {
  engine::Image* shown = image.get();
  if (!shown || index < 0 || index >= static_cast<int>(pictures.size())) return false;
  shown->glyph = pictures[index];
  return true;
}

}  // namespace social
