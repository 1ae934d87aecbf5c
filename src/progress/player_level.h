#pragma once
// The player's level, the one number every screen shows: the battles won ("flevel"), which never wraps.
// "level" picks the battle's layout and wraps on purpose, so it is not a player's level.
#include "progress/level_loader.h"

namespace progress {

// Loads "flevel" on the caller's handle; a damaged count below zero reads as level 0.
inline int player_level(LevelLoader& loader) {
  loader.LoadfLevel();
  return loader.flevel > 0 ? loader.flevel : 0;
}

}  // namespace progress
