#pragma once
// The steps of opening one store file and judging it: sound, damaged, or out of reach where it lies.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sqlite/salvage.h"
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
  };

  explicit SqliteStoreOpener(std::filesystem::path file) : file_(std::move(file)) {}
  ~SqliteStoreOpener();
  SqliteStoreOpener(const SqliteStoreOpener&) = delete;
  SqliteStoreOpener& operator=(const SqliteStoreOpener&) = delete;

  // Opens the file (creating an empty one), checks it and, if it is sound, sets it up for use.
  Verdict open();
  // After Damaged, what was wrong; after Unavailable, what stands in the way.
  const std::string& why() const { return why_; }
  // After Damaged: whether rows of ours may be read from it, as it is not known to be another program's
  // database or another layout.
  bool ours() const { return ours_; }

  // After Ready: copies `rows` in, in one transaction. Answers how many went in; the keys of the others
  // are added to `refused`.
  int import(const std::vector<sqlite_backend::StoredRow>& rows, std::vector<std::string>* refused);
  std::unique_ptr<SqlitePreferenceStore> take_store();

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
  std::string why_;
  bool ours_ = true;
  int write_failure_ = 0;
  std::string write_failure_text_;
};

}  // namespace engine
