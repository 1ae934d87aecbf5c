#pragma once
// How large a text may be drawn in its rectangle. Text grows with the player's text size, but never
// past what its rectangle holds and never below the size it was designed at: a larger setting makes
// text larger where there is room, and never spills it over its neighbours.
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// From one line's baseline to the next, in ems, as the frontends draw it.
inline constexpr float kLineSkip = 1.164f;

// The room `text` takes at `pixels` per em, measured in the widest of the faces the game draws with so
// that no face overruns it: its widest line, and its lines' height.
Vec2 text_extent(std::string_view text, float pixels);

// `designed` pixels times `scale`, as far as `room` allows, and at least `designed`.
float fitted_text_size(std::string_view text, float designed, float scale, Vec2 room);

}  // namespace engine
