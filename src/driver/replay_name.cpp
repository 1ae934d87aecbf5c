/*
 * Builds a replay's file name from the level in the recording's store and the local date of `now`.
 */
#include "driver/replay_name.h"

#include <algorithm>
#include <cstdio>

namespace driver {

int recording_level(const Recording& recording) {
  auto it = recording.store.find("flevel");
  if (it == recording.store.end() || !it->is_object() || !it->contains("int")) return 0;
  const nlohmann::json& level = (*it)["int"];
  // Only a JSON integer counts: 3.5 or "3" gives 0, and max turns -2 into 0.
  return level.is_number_integer() ? std::max(0, level.get<int>()) : 0;
}

std::string replay_file_name(const Recording& recording, std::time_t now) {
  std::tm day{};
  localtime_r(&now, &day);
  char name[64];
  std::snprintf(name, sizeof name, "hexbastion-level%d-%04d-%02d-%02d.json", recording_level(recording),
                day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  return name;
}

}  // namespace driver
