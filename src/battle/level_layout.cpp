#include "battle/level_layout.h"

#include "board/tile.h"
#include "engine/core/world.h"

void LevelLayout::describe(engine::Describe<LevelLayout>& d) { d.field("core", &LevelLayout::core); }

std::vector<tile*> LevelLayout::cells() const { return all_in_children<tile>(true); }
