#pragma once
// The desktop's preference store: one SQLite file, written through on every set.
//
// Every set outside a transaction is its own committed transaction in WAL mode with synchronous=FULL, so
// a value whose set has returned survives a crash of the game or a power loss; the sets of a transaction
// are held until its commit and survive together once it has returned. Keys and values only ever travel
// as bound parameters.
//
// A set that cannot reach the file (read-only, locked by another program past a bounded wait) is kept in
// memory, so the game plays on with it, and goes out again with the next write or flush, together with
// every other value still held. The store's notices say once that progress is not being saved and why,
// and again when it is saved once more.
//
// A store that could not be opened at all plays from what it holds in memory and tries to open the file
// at every write or flush. Once it opens, the file's values are kept: of what was played from defaults
// meanwhile, only the keys the file does not hold are written to it.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

namespace sqlite_backend {
struct StoreStatements;
}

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
  // Sends out what is still held in memory, then folds the write-ahead log back into the main file.
  void flush() override;
  void begin_transaction() override;
  void commit_transaction() override;
  std::vector<Entry> entries() const override;

  const std::filesystem::path& file() const { return file_; }
  // False while the file could not be opened yet.
  bool connected() const { return db_ != nullptr; }
  // "wal" unless the file system cannot share memory between connections.
  std::string journal_mode() const;
  // The last failure of a read, set or flush, or empty.
  const std::string& last_error() const { return last_error_; }

 private:
  friend class SqliteStoreOpener;
  friend std::unique_ptr<PreferenceStore> open_progress_store(const std::filesystem::path& file);
  using Value = std::variant<int, float, std::string>;

  SqlitePreferenceStore(sqlite3* db, std::filesystem::path file,
                        std::unique_ptr<sqlite_backend::StoreStatements> statements);
  // Not connected yet: tries to open `file` at every write when `retry`.
  SqlitePreferenceStore(std::filesystem::path file, bool retry);
  // Opens the file (replacing a damaged one only when `may_replace`) and takes its connection. The held
  // values of keys the file already holds are dropped; their keys go to `*kept`.
  bool connect(bool may_replace, std::vector<std::string>* kept);
  const Value* held(const std::string& key) const;
  void set_value(const std::string& key, Value value);
  // Writes every held value in one transaction and tells the notices how it went.
  void save_held();
  // Answers the failing SQLite result code with SQLite's `*failure`, or 0 when every held value reached
  // the file.
  int write_held(std::string* failure);
  int write_row(const std::string& key, const Value& value);
  // Tells the notices once, and stops waiting for locks until a write goes through again.
  void saving_failed(int rc, const std::string& sqlite_text);
  // Closes the connection and opens a new one, which finds the file and its side files as they are now.
  void reconnect();
  void note_read_error(int rc, const std::string& key) const;
  // Steps the bound read of `key`; true when its row is there and holds a value of `kind`.
  bool read_row(sqlite3_stmt* statement, const std::string& key, ValueKind kind) const;

  sqlite3* db_;
  std::filesystem::path file_;
  std::unique_ptr<sqlite_backend::StoreStatements> statements_;
  // Values set but not yet in the file: those of an open transaction and those whose write failed.
  std::map<std::string, Value, std::less<>> held_;
  int transaction_depth_ = 0;
  int write_failure_ = 0;  // the SQLite result code of the last failed write, 0 after a write went through
  bool retry_connecting_ = false;
  mutable std::string last_error_;
};

// Opens the store in `file`, creating it and its folder as needed.
//
// A damaged file (not a database, cut short, failing the integrity check, another program's, another
// layout or an older schema) is replaced by a fresh store that holds every row of it that still reads as
// a key with a value of a known kind, and the damaged file moves aside to a name move_store_aside()
// would give it; `*message` then names the file, what was wrong, where it went, and the keys that were
// lost. The fresh store is built beside the damaged one and takes its name last, so that a start killed
// at any moment leaves the damaged file in place or a replacement that the next start finishes.
// A sound file that can be read but not written is opened all the same, its notices saying that progress
// is not being saved. A file that cannot be opened for reasons around it (a lock, permissions, side files)
// or that a newer version of the game wrote is left as it is: the answer is null with `*message` saying
// why, as it is when no store can be made at all (folder not creatable, damaged file that cannot be
// moved). `*message` is left empty when nothing needed saying. `message` may be null.
std::unique_ptr<SqlitePreferenceStore> open_sqlite_store(const std::filesystem::path& file, std::string* message);

// The store a frontend plays on for `file`. Where open_sqlite_store answers null, a store not connected
// yet, whose notices say that progress is not being saved, and that tries the file again at every write
// (but not one that a newer version of the game wrote). Whatever open_sqlite_store said is the store's
// first notice.
std::unique_ptr<PreferenceStore> open_progress_store(const std::filesystem::path& file);

// Renames `file`, and whichever of its "-wal", "-shm" and "-journal" companions exist, to
// "<file>.damaged-YYYYMMDD-HHMMSS" (UTC of `when`) plus the same suffixes, adding "-1", "-2", ... to the
// stamp while any of those names is taken. Never replaces an existing file. Answers the new name of `file`,
// or nothing with `*error` set (a companion that could not follow is named there).
std::optional<std::filesystem::path> move_store_aside(const std::filesystem::path& file,
                                                      std::chrono::system_clock::time_point when, std::string* error);

}  // namespace engine
