#pragma once
// The steps of opening one store file and judging it: sound, damaged, or out of reach where it lies.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_preference_store.h"
#include "backends/sqlite/store_connection.h"

struct sqlite3;

namespace engine {

// A class so that it may build the store through its private constructor.
class SqliteStoreOpener {
 public:
  enum class Verdict {
    Ready,        // sound; take_store() (which may still be unable to write)
    Damaged,      // the contents are not readable as our store: move it aside
    Unavailable,  // a lock, permissions or side files stand in the way: leave it as it is
    Newer,        // written by a newer version of the game: not ours to read or change
  };

  // `wait_for_locks`: a lock held by another program is waited for a while before it counts.
  explicit SqliteStoreOpener(std::filesystem::path file, bool wait_for_locks = true)
      : file_(std::move(file)), wait_for_locks_(wait_for_locks) {}
  ~SqliteStoreOpener();
  SqliteStoreOpener(const SqliteStoreOpener&) = delete;
  SqliteStoreOpener& operator=(const SqliteStoreOpener&) = delete;

  // Opens the file (creating an empty one), checks it and, if it is sound, sets it up for use.
  Verdict open();
  // After Damaged, what was wrong; after Unavailable, what stands in the way; after Newer, which version.
  const std::string& why() const { return why_; }

  std::unique_ptr<SqlitePreferenceStore> take_store();
  // Closes the file, as before it is moved.
  void close();

 private:
  Verdict failed(int rc);
  Verdict damaged(std::string why);
  Verdict check_schema(bool* empty);
  Verdict check_integrity();
  Verdict create_schema();
  void probe_writing();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<sqlite_backend::StoreStatements> statements_;
  bool wait_for_locks_;
  std::string why_;
  int write_failure_ = 0;
  std::string write_failure_text_;
};

}  // namespace engine
