#pragma once
// A vertical scroll view: the content rectangle moves up and down behind the viewport. The
// normalised position is 1 with the content's top at the viewport's top and 0 with its bottom at the
// viewport's bottom. Dragging the pointer over it scrolls it. Put a Mask on the viewport to clip.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollView : public Component {
 public:
  Ref<RectTransform> viewport;
  Ref<RectTransform> content;
  float normalized_position = 1;

  static void describe(Describe<ScrollView>& d);

  // Clamped to 0 to 1; the content moves at once.
  void set_normalized_position(float position);
  // Heights in the rectangles' own units.
  float viewport_height() const;
  float content_height() const;
  // Moves the content to where the normalised position puts it.
  void apply();

  void begin_drag(Vec2 screen_point);
  void drag_to(Vec2 screen_point);

 private:
  RectTransform* viewport_rect() const;
  float drag_start_y_ = 0;
  float drag_start_position_ = 1;
};

}  // namespace engine
