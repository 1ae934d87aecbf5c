#pragma once
// What can still be read of a damaged store: every row, in whatever table and on whatever page, that
// reads whole as a key with a value of a known kind; and the keys of the rows that do not.
#include <filesystem>
#include <string>
#include <vector>

#include "backends/sqlite/tree_pages.h"
#include "engine/store/preference_store.h"

namespace engine::sqlite_backend {

struct StoredRow {
  std::string key;
  ValueKind kind = ValueKind::Int;
  StoredCell value;  // of the column that holds values of `kind`
  bool operator==(const StoredRow&) const = default;
};

struct Salvage {
  std::vector<StoredRow> rows;    // read whole, by key
  std::vector<std::string> lost;  // keys whose rows did not read whole, or not as a value of their kind
  bool unreadable_parts = false;  // parts of the file that may have held rows could not be read at all
};

// Reads what it can of the store `file` with its log, without changing them. A hot rollback journal
// beside it is played back on a copy first, as SQLite would on opening it.
Salvage salvage_rows(const std::filesystem::path& file);

}  // namespace engine::sqlite_backend
