#pragma once
// The desktop's preference store: one SQLite file, written through on every set.
//
// Every set outside a transaction is its own committed transaction in WAL mode with synchronous=FULL, so
// a value whose set has returned survives a crash of the game or a power loss; the sets of a transaction
// survive together once its commit has returned. Keys and values only ever travel as bound
// parameters.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool has_key(const std::string& key) const override;
  int get_int(const std::string& key, int fallback = 0) const override;
  float get_float(const std::string& key, float fallback = 0.0f) const override;
  std::string get_string(const std::string& key, const std::string& fallback = "") const override;
  void set_int(const std::string& key, int value) override;
  void set_float(const std::string& key, float value) override;
  void set_string(const std::string& key, const std::string& value) override;
  // Values are durable once set; this folds the write-ahead log back into the main file.
  void flush() override;
  void begin_transaction() override;
  void commit_transaction() override;
  std::vector<Entry> entries() const override;

  const std::filesystem::path& file() const { return file_; }
  // "wal" unless the file system cannot share memory between connections.
  std::string journal_mode() const;
  // The last failure of a read, set or flush, or empty. The game goes on with fallbacks either way, so a
  // frontend that wants to tell the player looks here.
  const std::string& last_error() const { return last_error_; }

 private:
  friend class SqliteStoreOpener;
  struct Statements;

  SqlitePreferenceStore(sqlite3* db, std::filesystem::path file, std::unique_ptr<Statements> statements);
  void set_value(const std::string& key, ValueKind kind, int int_value, float float_value,
                 const std::string* text_value);
  void note_error(const char* action, const std::string& key) const;
  // Steps the bound read of `key`; true when its row is there and holds a value of `kind`.
  bool read_row(sqlite3_stmt* statement, const std::string& key, ValueKind kind) const;

  sqlite3* db_;
  std::filesystem::path file_;
  std::unique_ptr<Statements> statements_;
  mutable std::string last_error_;
  int transaction_depth_ = 0;
  bool transaction_open_ = false;
};

// Opens the store in `file`, creating it and its folder as needed. A file that cannot be opened or is
// damaged (not a database, truncated, failing the integrity check, another schema) is moved aside with
// move_store_aside() and a fresh, empty store is started; `*message` then names the file, what was wrong
// and where it went. `*message` is left empty when nothing needed saying. Answers null only when no store
// can be made at all (folder not creatable, file in use by another program, damaged file that cannot be
// moved), with `*message` saying why. `message` may be null.
std::unique_ptr<SqlitePreferenceStore> open_sqlite_store(const std::filesystem::path& file, std::string* message);

// Renames `file`, and whichever of its "-wal", "-shm" and "-journal" companions exist, to
// "<file>.damaged-YYYYMMDD-HHMMSS" (UTC of `when`) plus the same suffixes, adding "-1", "-2", ... to the
// stamp while any of those names is taken. Never replaces an existing file. Answers the new name of `file`,
// or nothing with `*error` set (a companion that could not follow is named there).
std::optional<std::filesystem::path> move_store_aside(const std::filesystem::path& file,
                                                      std::chrono::system_clock::time_point when,
                                                      std::string* error);

}  // namespace engine
