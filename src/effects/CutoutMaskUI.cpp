/*
 * Exposes the fields inherited from Image under this type's own description, and changes the
 * material the image is drawn with so that the enclosing mask cuts a hole in it.
 */
#include "effects/CutoutMaskUI.h"

#include "engine/core/reflection.h"

namespace effects {

void CutoutMaskUI::describe(engine::Describe<CutoutMaskUI>& d) {
  d.field("color", &engine::Image::color)
      .field("shape", &engine::Image::shape)
      .field("corner_radius", &engine::Image::corner_radius)
      .field("glyph", &engine::Image::glyph)
      .field("outline_color", &engine::Image::outline_color)
      .field("outline_width", &engine::Image::outline_width)
      .field("fill_amount", &engine::Image::fill_amount)
      .field("fill_method", &engine::Image::fill_method)
      .field("fill_reverse", &engine::Image::fill_reverse)
      .field("material", &engine::Image::material)
      .field("blocks_pointer", &engine::Image::blocks_pointer);
}

engine::Material CutoutMaskUI::rendering_material() const {
  engine::Material copy = engine::Image::rendering_material();
  // Not-equal passes the pixels whose stencil value differs from the reference, those the mask did
  // not mark. The rest of the material stays as Image made it.
  copy.set_int(engine::kStencilComparison, engine::kStencilNotEqual);
  return copy;
}

}  // namespace effects
