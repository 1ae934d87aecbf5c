#pragma once
// Where the desktop game keeps progress, analytics and screenshots.
#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

// `chosen` if given, else $XDG_DATA_HOME/hexbastion, else ~/.local/share/hexbastion. Nothing when no
// folder can be named (no HOME), with `*message` saying so.
std::optional<std::filesystem::path> data_dir(const std::string& chosen, std::string* message);

// Opens the progress store and the analytics outbox in `folder` and installs them for the game. The
// store's notices (a damaged store moved aside, progress not being saved) go to standard error as they
// come, the outbox's to `*messages`; the game goes on with what it has, progress kept in memory at worst.
void open_progress(const std::filesystem::path& folder, std::string* messages);

// "screenshot-YYYYMMDD-HHMMSS.png" in `folder`, numbered on when that name is taken.
std::filesystem::path screenshot_path(const std::filesystem::path& folder);

}  // namespace desktop
