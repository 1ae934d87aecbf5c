#include "backends/sqlite/salvage.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <cstdint>
#include <map>

#include "backends/sqlite/past_end_vfs.h"
#include "backends/sqlite/sqlite_support.h"

namespace engine::sqlite_backend {

namespace fs = std::filesystem;

namespace {

using RowsByKey = std::map<std::string, StoredRow>;

struct Reading {
  RowsByKey rows;
  bool whole = false;  // every row was reached
};

// A scratch folder that holds a copy of the damaged store while it is read, and goes with it.
class ScratchCopy {
 public:
  explicit ScratchCopy(const fs::path& file) {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "hb-salvage-XXXXXX").string();
    if (error || !::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    fs::copy_file(file, copy(), error);
    // Not the -shm: SQLite rebuilds it from the log.
    for (const char* suffix : {"-wal", "-journal"}) {
      fs::path companion = with_suffix(file, suffix);
      if (!error && name_taken(companion)) fs::copy_file(companion, with_suffix(copy(), suffix), error);
    }
    if (error) remove();
  }
  ~ScratchCopy() { remove(); }
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  bool made() const { return !folder_.empty(); }
  fs::path copy() const { return folder_ / "prefs.db"; }

 private:
  void remove() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
    folder_.clear();
  }

  fs::path folder_;
};

StoredCell cell(sqlite3_stmt* statement, int column) {
  StoredCell c;
  c.type = sqlite3_column_type(statement, column);
  switch (c.type) {
    case SQLITE_INTEGER: c.integer = sqlite3_column_int64(statement, column); break;
    case SQLITE_FLOAT: c.real = sqlite3_column_double(statement, column); break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const void* data = sqlite3_column_blob(statement, column);
      auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
      if (data) c.bytes.assign(static_cast<const char*>(data), size);
      break;
    }
    default: break;
  }
  return c;
}

// Steps a scan of the table until its end or the first failure; answers whether it reached the end.
bool scan(sqlite3* db, const char* order, RowsByKey& rows) {
  std::string sql = "SELECT key, kind, int_value, real_value, text_value FROM prefs ORDER BY key ";
  sql += order;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return false;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    StoredRow row;
    row.key = column_text(statement, 0);
    for (int i = 0; i < 4; ++i) row.values[static_cast<std::size_t>(i)] = cell(statement, i + 1);
    rows.insert_or_assign(row.key, std::move(row));
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE;
}

// From both ends: a damaged page stops a scan, but the rows past it are still reached from the other side.
Reading read_rows(const fs::path& file, const char* vfs) {
  Reading reading;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, vfs) == SQLITE_OK) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // The second reading must find the copy as the first found it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    exec(db, "PRAGMA query_only = 1");
    // Only so does SQLite read a file with fewer pages than its header counts (and never while defensive);
    // query_only keeps the schema as it is.
    exec(db, "PRAGMA writable_schema = 1");
    reading.whole = scan(db, "ASC", reading.rows);
    if (!reading.whole) scan(db, "DESC", reading.rows);
  }
  sqlite3_close_v2(db);
  return reading;
}

}  // namespace

bool StoredCell::operator==(const StoredCell& other) const {
  return type == other.type && integer == other.integer &&
         std::bit_cast<std::uint64_t>(real) == std::bit_cast<std::uint64_t>(other.real) && bytes == other.bytes;
}

Salvage salvage_rows(const fs::path& file) {
  Salvage salvage;
  ScratchCopy scratch(file);
  const char* filled = past_end_vfs();
  if (!scratch.made() || !filled) {
    salvage.unreadable_parts = true;
    return salvage;
  }
  Reading zeros = read_rows(scratch.copy(), nullptr);
  Reading ones = read_rows(scratch.copy(), filled);
  salvage.unreadable_parts = !zeros.whole || !ones.whole;
  for (const auto& [key, row] : zeros.rows) {
    auto other = ones.rows.find(key);
    if (other == ones.rows.end()) {
      salvage.unreadable_parts = true;
    } else if (other->second == row) {
      salvage.rows.push_back(row);
    } else {
      salvage.lost.push_back(key);
    }
  }
  if (ones.rows.size() > salvage.rows.size() + salvage.lost.size()) salvage.unreadable_parts = true;
  return salvage;
}

}  // namespace engine::sqlite_backend
