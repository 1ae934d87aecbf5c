#pragma once
// What can still be read of a damaged store: every row that reads the same whichever bytes stand in for
// those the file lacks, and the keys of the rows that do not.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::sqlite_backend {

// One column of a row as SQLite holds it, so that a row can be compared and copied exactly.
struct StoredCell {
  int type = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
  long long integer = 0;
  double real = 0;
  std::string bytes;
  bool operator==(const StoredCell& other) const;
};

struct StoredRow {
  std::string key;
  std::array<StoredCell, 4> values;  // kind, int_value, real_value, text_value
  bool operator==(const StoredRow&) const = default;
};

struct Salvage {
  std::vector<StoredRow> rows;    // read cleanly, by key
  std::vector<std::string> lost;  // keys whose rows did not
  bool unreadable_parts = false;  // rows were there that could not be read at all
};

// Reads what it can of the store `file` (with its companions) without changing them: it reads a copy.
Salvage salvage_rows(const std::filesystem::path& file);

}  // namespace engine::sqlite_backend
