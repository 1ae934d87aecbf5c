#pragma once
// A bar showing a value between min_value and max_value, filling from the left.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/draw/drawable.h"

namespace engine {

class Slider : public Component, public Drawable {
 public:
  float value = 1;
  float min_value = 0;
  float max_value = 1;
  Color background{0.2f, 0.2f, 0.2f, 1};
  Color fill_color{0.3f, 0.85f, 0.4f, 1};
  float corner_radius = 8;  // canvas units

  static void describe(Describe<Slider>& d);

  // Where value lies between the bounds, 0 to 1.
  float normalized_value() const;
  void set_value(float v);
  void draw(DrawContext& context) const override;
};

}  // namespace engine
