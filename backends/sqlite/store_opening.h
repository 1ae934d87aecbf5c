#pragma once
// Opening the store a game plays on, at the start and again while it is out of reach: a sound file as it
// is, a damaged one replaced by a fresh one holding what could be read of it, an interrupted replacement
// finished, and one out of reach left alone.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SqlitePreferenceStore;

namespace sqlite_backend {

struct OpenMode {
  bool wait_for_locks = true;  // a lock held by another program is waited for a while
  bool may_replace = true;     // a damaged store may be replaced; else it counts as out of reach
};

struct Opened {
  std::unique_ptr<SqlitePreferenceStore> store;
  std::string message;   // what the player should be told, or empty
  std::string obstacle;  // when there is no store: why, in a few words
  bool retry = true;     // when there is no store: whether trying again later may find one
};

Opened open_store(const std::filesystem::path& file, const OpenMode& mode);

}  // namespace sqlite_backend

}  // namespace engine
