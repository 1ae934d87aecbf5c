#pragma once
// Where the game's scenes and templates are, found the way a packaged game finds them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace driver {

// The places looked in, in order: `chosen` (--assets DIR), else HB_ASSETS in the environment, else
// assets/ beside the program, else the installed copy's share/hexbastion/assets, else the source tree's.
std::vector<std::filesystem::path> asset_places(const std::string& chosen, const std::filesystem::path& executable);

// The first place that has a scenes/ folder. A folder that was asked for (--assets, HB_ASSETS) must have
// one. Nothing with `*error` naming what was looked at otherwise.
std::optional<std::filesystem::path> find_asset_dir(const std::string& chosen, const std::filesystem::path& executable,
                                                    std::string* error);

// find_asset_dir for the running program, handed to the game. False with `*error`.
bool use_assets(const std::string& chosen, std::string* error);

}  // namespace driver
