/*
 * Registers show_graphic for reflection; the UI draw pass reads it.
 */
#include "engine/ui/mask.h"

#include "engine/core/reflection.h"

namespace engine {

void Mask::describe(Describe<Mask>& d) { d.field("show_graphic", &Mask::show_graphic); }

}  // namespace engine
