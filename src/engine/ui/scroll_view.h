#pragma once
// A scroll view: the content rectangle moves behind the viewport. A vertical view places the content
// by its normalised position, 1 with the content's top at the viewport's top and 0 with its bottom at
// the viewport's bottom. A horizontal view leaves the content where it is put (by a drag, or by a
// component that moves it) and only keeps it over the viewport; its normalised position then tells
// where it is, 0 with the content's left edge at the viewport's left. Dragging the pointer over it
// scrolls it. Put a Mask on the viewport to clip.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollView : public Component {
 public:
  Ref<RectTransform> viewport;
  Ref<RectTransform> content;
  float normalized_position = 1;
  bool horizontal = false;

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
  void keep_over_viewport();
  void move_content(RectTransform& content, Vec2 pixels);
  Vec2 drag_start_{};
  float drag_start_x_ = 0;  // the content's anchored x when the drag began
  float drag_start_y_ = 0;
  float drag_start_position_ = 1;
};

}  // namespace engine
