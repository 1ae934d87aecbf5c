/*
 * Copies six look fields from one image to another at the moment of the call; later changes to the
 * picture do not reach the target.
 */
#include "effects/picture.h"

#include "engine/ui/image.h"

namespace effects {

void show_picture(const engine::Ref<engine::Image>& image, const std::vector<engine::Ref<engine::Image>>& pictures,
                  int index) {
  engine::Image* target = image.get();
  // The range is checked while the index is still signed, since -1 cast to size_t would become a
  // huge index.
  if (!target || index < 0 || index >= static_cast<int>(pictures.size())) return;
  const engine::Image* picture = pictures[static_cast<size_t>(index)].get();
  if (!picture) return;
  target->color = picture->color;
  target->shape = picture->shape;
  target->corner_radius = picture->corner_radius;
  target->glyph = picture->glyph;
  target->outline_color = picture->outline_color;
  target->outline_width = picture->outline_width;
}

}  // namespace effects
