/*
 * Registers the core cell as a field and gathers the tiles from the hierarchy when asked.
 */
#include "battle/level_layout.h"

#include "board/tile.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace battle {

void LevelLayout::describe(engine::Describe<LevelLayout>& d) { d.field("core", &LevelLayout::core); }

std::vector<board::tile*> LevelLayout::cells() const { return all_in_children<board::tile>(true); }

}  // namespace battle
