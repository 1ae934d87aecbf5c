/*
 * Copies only the six look fields, and only after every check has passed, so a false return leaves
 * the target untouched.
 */
#include "social/picture.h"

#include "engine/ui/image.h"

namespace social {

bool show_picture(const engine::Ref<engine::Image>& image, const std::vector<Picture>& pictures, int index) {
  engine::Image* shown = image.get();
  // A negative index must be turned away before the cast, which would make it a huge size_t.
  if (!shown || index < 0 || index >= static_cast<int>(pictures.size())) return false;
  const engine::Image* picture = pictures[static_cast<size_t>(index)].get();
  if (!picture) return false;
  shown->color = picture->color;
  shown->shape = picture->shape;
  shown->corner_radius = picture->corner_radius;
  shown->glyph = picture->glyph;
  shown->outline_color = picture->outline_color;
  shown->outline_width = picture->outline_width;
  return true;
}

}  // namespace social
