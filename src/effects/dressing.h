#pragma once
// The game's depth: every shadow in one dark violet ink, three depths from a piece at rest to a
// lifted panel, and gradients whose top shade is a little lighter than the fill.
#include "engine/draw/dressing.h"

namespace effects {

engine::Dressing dressing();

}  // namespace effects
