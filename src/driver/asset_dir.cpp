/*
 * Builds the list of candidate asset folders, picks the first that holds a scenes folder and hands
 * it to the game. If none does, the error text depends on how the folder was asked for.
 */
#include "driver/asset_dir.h"

#include <cstdlib>
#include <system_error>

#include "driver/executable_path.h"
#include "engine/core/quoting.h"
#include "game/game.h"

namespace driver {

namespace fs = std::filesystem;

namespace {

// With the error_code overload, a folder that is missing or cannot be examined answers false
// instead of throwing.
bool holds_assets(const fs::path& folder) {
  std::error_code ignored;
  return fs::is_directory(folder / "scenes", ignored);
}

std::string asked_for(const std::string& chosen) {
  if (!chosen.empty()) return chosen;
  const char* env = std::getenv("HB_ASSETS");
  // An unset variable becomes an empty string, as a std::string must not be built from null; set
  // but empty, it also counts as not asked for.
  return env ? env : "";
}

}  // namespace

std::vector<fs::path> asset_places(const std::string& chosen, const fs::path& executable) {
  // A folder that was asked for is the sole candidate, so a mistyped one fails rather than falling
  // back to the default places.
  if (std::string asked = asked_for(chosen); !asked.empty()) return {fs::path(asked)};
  std::vector<fs::path> places;
  if (!executable.empty()) {
    fs::path folder = executable.parent_path();
    places.push_back(folder / "assets");
    // Folds dot-dot steps in the text of the path alone, without touching the disk.
    places.push_back((folder / HB_INSTALLED_ASSET_DIR).lexically_normal());
  }
  places.push_back(fs::path(HB_ASSET_DIR));
  return places;
}

std::optional<fs::path> find_asset_dir(const std::string& chosen, const fs::path& executable, std::string* error) {
  std::vector<fs::path> places = asset_places(chosen, executable);
  for (const fs::path& place : places) {
    if (holds_assets(place)) return place;
  }
  if (!chosen.empty()) {
    *error = "--assets " + engine::quote_text(chosen) + ": no scenes/ folder there";
  } else if (std::string asked = asked_for(chosen); !asked.empty()) {
    *error = "HB_ASSETS=" + engine::quote_text(asked) + ": no scenes/ folder there";
  } else {
    std::string looked;
    for (const fs::path& place : places) looked += (looked.empty() ? "" : ", ") + place.string();
    *error = "no game assets found (no scenes/ folder in " + looked + "); name their folder with --assets DIR";
  }
  return std::nullopt;
}

bool use_assets(const std::string& chosen, std::string* error) {
  std::optional<fs::path> found = find_asset_dir(chosen, executable_path(), error);
  if (found) game::use_asset_dir(found->string());
  return found.has_value();
}

}  // namespace driver
