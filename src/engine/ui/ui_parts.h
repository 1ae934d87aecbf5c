#pragma once
// The enabled UI components: by kind (in hierarchy order where the order matters, and the layout's
// plan of the rectangles), and on each object the first of each kind (as GameObject::get would find
// it), so the layout, the pointer and the drawing never search the world.
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "engine/ui/canvas_order.h"
#include "engine/ui/component_set.h"
#include "engine/ui/hierarchy_order.h"
#include "engine/ui/layout_plan.h"

namespace engine {

class Button;
class Canvas;
class Image;
class InputField;
class Mask;
class RectTransform;
class ScrollView;
class VerticalLayout;

class UiParts {
 public:
  struct OnObject {
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    RectTransform* rect = nullptr;
    Button* button = nullptr;
    InputField* field = nullptr;
    ScrollView* view = nullptr;
    Image* image = nullptr;
    VerticalLayout* stack = nullptr;
  };

  explicit UiParts(const World& world) : world_(world) {}
  const World& world() const { return world_; }

  void add(Component& component);
  void remove(Component& component);

  // Null for an object without enabled UI components.
  const OnObject* on(const GameObject& object) const;
  // The component as an image, whether enabled or not.
  Image* as_image(Component& component);
  // A canvas with no canvas above it: it is fitted to the screen.
  bool is_root(const Canvas& canvas);
  // Grows whenever the set of root canvases changes.
  uint64_t root_canvases_version();

  const ComponentSet<Canvas>& canvases() const { return canvases_; }
  const std::vector<Canvas*>& canvases_in_hierarchy_order() {
    return canvas_order_.in_hierarchy_order(canvases_, world_);
  }
  // By sort order, ties in hierarchy order.
  const std::vector<Canvas*>& canvases_in_drawing_order() { return canvas_order_.in_drawing_order(canvases_, world_); }
  const ComponentSet<RectTransform>& rects() const { return rects_; }
  // Up to date with the rectangles and canvases there are now.
  LayoutPlan& layout_plan() {
    layout_plan_.refresh(*this);
    return layout_plan_;
  }
  const ComponentSet<VerticalLayout>& stacks() const { return stacks_; }
  const ComponentSet<ScrollView>& views() const { return views_; }
  // Lists inside lists are arranged outside in, and scroll views after them.
  const std::vector<VerticalLayout*>& stacks_in_hierarchy_order();
  const std::vector<ScrollView*>& views_in_hierarchy_order();

 private:
  enum Kind : uint8_t {
    kCanvas = 1 << 0,
    kMask = 1 << 1,
    kRect = 1 << 2,
    kButton = 1 << 3,
    kField = 1 << 4,
    kView = 1 << 5,
    kImage = 1 << 6,
    kStack = 1 << 7,
  };
  static uint64_t key(SlotId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
  uint8_t kinds_of(Component& component);
  void place(OnObject& on, Component& component, uint8_t kinds);
  // The object's entry without the component that left.
  void forget_on_object(const GameObject& object);
  void fill_from_others(OnObject& on, const GameObject& object);
  void refresh_root_canvases();
  void find_root_canvases();

  const World& world_;
  // By the class's type_info: every component the world enables passes here, and a pointer hashes for
  // nothing where a type's name would not. Two type_infos for one class only cost a second entry.
  std::unordered_map<const std::type_info*, uint8_t> kinds_by_class_;
  std::unordered_set<uint64_t> enabled_;  // every enabled UI component, by handle
  std::unordered_map<uint64_t, OnObject> objects_;
  ComponentSet<Canvas> canvases_;
  CanvasOrder canvas_order_;
  ComponentSet<RectTransform> rects_;
  LayoutPlan layout_plan_;
  ComponentSet<VerticalLayout> stacks_;
  HierarchyOrder<VerticalLayout> stack_order_;
  ComponentSet<ScrollView> views_;
  HierarchyOrder<ScrollView> view_order_;
  std::unordered_set<const Canvas*> root_canvases_;
  uint64_t roots_found_for_ = ~uint64_t{0};  // canvas set version
  uint64_t roots_found_in_order_ = ~uint64_t{0};
  uint64_t roots_version_ = 0;
};

}  // namespace engine
