#pragma once
// Why a sound store file cannot be read or written where it lies: a lock, permissions, a side file that
// is not a file. Said in a few words that name files, not paths, so that they fit on a screen.
#include <filesystem>
#include <string>

namespace engine::sqlite_backend {

// True when SQLite's failure `rc` says the file's contents are not a store, as opposed to trouble around it.
bool means_damage(int rc);

// The obstacle behind the failure `rc` while using `file`; SQLite's own `sqlite_text` where none is found.
std::string obstacle(const std::filesystem::path& file, int rc, const std::string& sqlite_text);

}  // namespace engine::sqlite_backend
