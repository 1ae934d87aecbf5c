#pragma once
// Clip rectangles of the draw list: a zero width means "no clipping".
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"

namespace engine {

inline bool clips(const ScreenRect& r) { return r.width != 0; }

// The overlap of two clips (either may be "none"); nothing when they do not overlap at all.
std::optional<ScreenRect> intersect_clips(const ScreenRect& a, const ScreenRect& b);
// Up to four rectangles covering `outer` outside `hole`.
std::vector<ScreenRect> outside_of(const ScreenRect& outer, const ScreenRect& hole);
bool rect_contains(const ScreenRect& r, Vec2 p);
// Where a command paints, where that is known (not for text); for dropping what a clip hides.
std::optional<ScreenRect> command_bounds(const DrawCommand& command);

}  // namespace engine
