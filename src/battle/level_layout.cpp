#include "battle/level_layout.h"

#include "board/tile.h"
#include "platform/world.h"

void LevelLayout::describe(platform::Describe<LevelLayout>& d) { d.field("core", &LevelLayout::core); }

std::vector<tile*> LevelLayout::cells() const { return all_in_children<tile>(true); }
