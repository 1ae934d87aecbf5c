#pragma once
// A visual component whose colour animation clips may drive (images, text labels, shapes). It is
// implemented next to Component: `class Image : public Component, public Tintable`.
#include "engine/core/math.h"

namespace engine {

class Tintable {
 public:
  virtual ~Tintable() = default;
  // The whole colour, alpha included.
  virtual void set_tint(Color color) = 0;
  // Only the alpha; the colour channels stay as they are.
  virtual void set_alpha(float alpha) = 0;
};

}  // namespace engine
