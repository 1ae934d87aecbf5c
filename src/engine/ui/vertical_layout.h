#pragma once
// Stacks the active children of its rectangle from the top down in sibling order, so that moving a
// child's sibling index moves it in the list (leaderboard rows). With fit_height it also takes the
// height of the stack, which is what a scroll view's content needs.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class VerticalLayout : public Component {
 public:
  float spacing = 0;
  float padding_top = 0;
  float padding_bottom = 0;
  bool fit_height = false;

  static void describe(Describe<VerticalLayout>& d);

  void arrange();
};

}  // namespace engine
