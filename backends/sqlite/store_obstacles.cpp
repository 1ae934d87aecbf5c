#include "backends/sqlite/store_obstacles.h"

#include <sqlite3.h>
#include <unistd.h>

#include "backends/sqlite/sqlite_support.h"

namespace engine::sqlite_backend {

namespace fs = std::filesystem;

namespace {

std::string name_of(const fs::path& path) { return path.filename().string(); }

bool writable(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0; }
bool readable(const fs::path& path) { return ::access(path.c_str(), R_OK) == 0; }

// The first of the store's own files (the file, then its companions) that is not a regular file, cannot
// be read or cannot be written.
std::string file_obstacle(const fs::path& file) {
  std::string found;
  auto check = [&](const fs::path& path) {
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    if (!found.empty() || status.type() == fs::file_type::not_found) return;
    if (!fs::is_regular_file(fs::status(path, error))) {
      found = name_of(path) + " is not a regular file";
    } else if (!readable(path)) {
      found = name_of(path) + " cannot be read";
    } else if (!writable(path)) {
      found = name_of(path) + " is read-only";
    }
  };
  check(file);
  for (const char* suffix : kCompanionSuffixes) check(with_suffix(file, suffix));
  return found;
}

bool means_locked(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

bool means_damage(int rc) {
  // Trouble with the disk, the files or other programs; anything else SQLite reports while reading a file
  // (not a database, malformed, an unsupported format) is about its contents. Moving a sound file aside
  // by mistake loses nothing, while a damaged one taken for sound would never be replaced.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_NOLFS:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL: return false;
    default: return true;
  }
}

std::string obstacle(const fs::path& file, int rc, const std::string& sqlite_text) {
  if (means_locked(rc)) return "it is in use by another program";
  fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // Without search permission on the folder nothing in it can even be looked at.
  if (::access(folder.c_str(), X_OK) != 0) return "its folder cannot be opened";
  std::string found = file_obstacle(file);
  if (!found.empty()) return found;
  if (!writable(folder)) return "its folder is read-only";
  if ((rc & 0xff) == SQLITE_FULL) return "the disk is full";
  return sqlite_text;
}

}  // namespace engine::sqlite_backend
