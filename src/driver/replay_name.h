#pragma once
// The name a saved replay gets, by the player's level at the battle's start and the day it was saved:
// hexbastion-level3-2027-01-04.json.
#include <ctime>
#include <string>

#include "driver/recording.h"

namespace driver {

// The stored "flevel" the recording began with; 0 where it holds none (a first start) or a damaged one.
int recording_level(const Recording& recording);
std::string replay_file_name(const Recording& recording, std::time_t now);

}  // namespace driver
