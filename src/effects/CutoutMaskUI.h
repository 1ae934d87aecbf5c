#pragma once
// A UI image drawn only outside the shape of its enclosing mask: an overlay with a hole in it.
#include "engine/core/reflection_fwd.h"
#include "engine/draw/material.h"
#include "engine/ui/image.h"

namespace effects {

class CutoutMaskUI : public engine::Image {
 public:
  static void describe(engine::Describe<CutoutMaskUI>& d);

  // A fresh copy of the image's own material at every request, with the stencil test inverted.
  engine::Material rendering_material() const override;
};

}  // namespace effects
