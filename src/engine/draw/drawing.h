#pragma once
// Builds the frame's draw list from the active scene: every enabled drawable component of the world in
// hierarchy order (each with its own layer and order), leaving out the subtrees the passes claim; then
// each pass (the UI's canvases) over it. The list is then sorted by layer and order.
#include <vector>

#include "engine/core/hierarchy_list.h"
#include "engine/core/interface_cast.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_pass.h"
#include "engine/draw/drawable.h"
#include "engine/draw/dressing.h"

namespace engine {

class Camera;

class Drawing : public Service {
 public:
  explicit Drawing(World& world) : world_(world) {}

  void build(DrawList& list);
  // Passes draw after the world, in the order they were added.
  void add_pass(DrawPass& pass) { passes_.push_back(&pass); }
  // How dressed fills and outlined text look; plain until the game gives its style.
  void set_dressing(const Dressing& dressing) { dressing_ = dressing; }
  const Dressing& dressing() const { return dressing_; }
  // The component as a drawable while it is enabled; null otherwise.
  const Drawable* drawable_of(const Component& component) const { return drawables_.find(component); }

  void component_enabled(Component& component) override;
  void component_disabled(Component& component) override;

 private:
  Vec3 drawn_offset(const Camera* camera) const;
  void draw_world(DrawContext& context);
  bool claimed(uint32_t rank) const;

  World& world_;
  InterfaceCast<const Drawable> as_drawable_;
  HierarchyList<const Drawable> drawables_;
  std::vector<DrawPass*> passes_;
  Dressing dressing_;
  std::vector<const GameObject*> claimed_roots_;
  std::vector<World::HierarchySpan> claimed_spans_;  // disjoint, by rank
};

}  // namespace engine
