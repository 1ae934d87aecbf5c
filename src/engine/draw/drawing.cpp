/*
 * Keeps a list of enabled drawables through the component callbacks and paints it into a draw list
 * on each build. The passes are asked twice: first for the roots they claim, so the world can
 * leave those out, and later to draw. Claimed roots become sorted, disjoint spans of hierarchy
 * ranks, worked out anew each time, and claimed searches them by bisection.
 */
#include "engine/draw/drawing.h"

#include <algorithm>

#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"

namespace engine {

void Drawing::component_enabled(Component& c) {
  // A component that is not a drawable gives null here and is not listed.
  if (const Drawable* d = as_drawable_(c)) drawables_.add(c, *d);
}

void Drawing::component_disabled(Component& c) { drawables_.remove(c); }

void Drawing::build(DrawList& list) {
  const Screen& screen = world_.service<Screen>();
  list.clear();
  list.width = screen.width;
  list.height = screen.height;
  const Camera* camera = Camera::main(world_);
  list.background = camera ? camera->background : Color::black();
  DrawContext context{list, world_, camera, drawn_offset(camera), &dressing_};
  draw_world(context);
  for (DrawPass* pass : passes_) pass->draw(context);
  list.sort();
}

// The camera's shake is drawn only, and not at all for a player who asked for less motion.
Vec3 Drawing::drawn_offset(const Camera* camera) const {
  if (!camera || world_.service<ViewSettings>().reduced_motion) return {};
  return camera->draw_offset;
}

void Drawing::draw_world(DrawContext& context) {
  // These vectors are members so that their memory is reused from frame to frame.
  claimed_roots_.clear();
  for (DrawPass* pass : passes_) pass->claim(claimed_roots_);
  claimed_spans_.clear();
  for (const GameObject* root : claimed_roots_) claimed_spans_.push_back(world_.hierarchy_span(*root));
  std::sort(claimed_spans_.begin(), claimed_spans_.end(),
            [](const World::HierarchySpan& a, const World::HierarchySpan& b) { return a.rank < b.rank; });
  // Spans nest or stand apart; keep the outermost.
  size_t kept = 0;
  // Compacts in place. Sorted by start, a span that begins before the last kept one ends lies
  // within it: with spans 2 to 9, 4 to 6 and 12 to 15, the second is dropped. A root claimed twice
  // falls out the same way.
  for (const World::HierarchySpan& span : claimed_spans_) {
    if (kept > 0 && span.rank < claimed_spans_[kept - 1].end) continue;
    claimed_spans_[kept++] = span;
  }
  claimed_spans_.resize(kept);

  const auto& members = drawables_.ordered(world_);
  for (size_t i = 0; i < members.size(); ++i) {
    const auto& m = members[i];
    // Looked up again by id, so an entry whose component is gone or disabled is skipped before its
    // item is used.
    const Component* c = m.live ? world_.find_component(m.id) : nullptr;
    if (!c || !c->enabled || claimed(world_.hierarchy_rank(c->object()))) continue;
    m.item->draw(context);
  }
}

bool Drawing::claimed(uint32_t rank) const {
  // Finds the first span starting after the rank, so only the one before it can hold the rank.
  // This needs the spans sorted and disjoint.
  auto after = std::upper_bound(claimed_spans_.begin(), claimed_spans_.end(), rank,
                                [](uint32_t r, const World::HierarchySpan& span) { return r < span.rank; });
  return after != claimed_spans_.begin() && std::prev(after)->contains(rank);
}

}  // namespace engine
