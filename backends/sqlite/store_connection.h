#pragma once
// One connection to a store file, set up the way every use of it needs, and its cached statements.
#include <filesystem>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite_backend {

// How long a write waits for a lock that another program holds before it counts as failed.
inline constexpr int kBusyTimeoutMs = 2000;

// Opens `file` with `flags` (SQLITE_OPEN_*), as untrusted until checked: no code from its schema and no
// checkpoint into it on close. A lock is waited for `busy_ms`. Answers the SQLite result code; `*db` is
// set either way, for its message.
int open_connection(const std::filesystem::path& file, int flags, sqlite3** db, int busy_ms = kBusyTimeoutMs);
// WAL, synchronous=FULL and secure_delete, and checkpoints on close again: for a file found sound.
int prepare_for_writing(sqlite3* db);

struct StoreStatements {
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* list = nullptr;
  sqlite3_stmt* checkpoint = nullptr;

  StoreStatements() = default;
  StoreStatements(const StoreStatements&) = delete;
  StoreStatements& operator=(const StoreStatements&) = delete;
  ~StoreStatements();
  int prepare(sqlite3* db);
};

}  // namespace engine::sqlite_backend
