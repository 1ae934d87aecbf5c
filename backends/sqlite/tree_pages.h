#pragma once
// The b-tree pages of a store file and the records in their cells, read the way SQLite's file format
// lays them out, with every offset and length checked against the bytes there are: a damaged page or a
// cut file gives parts that are missing, never a read out of bounds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backends/sqlite/store_pages.h"

namespace engine::sqlite_backend {

// One column of a row as SQLite holds it, so that a row can be compared and copied exactly.
struct StoredCell {
  int type = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
  long long integer = 0;
  double real = 0;
  std::string bytes;
  bool operator==(const StoredCell& other) const;
};

// A record's columns from the first on, as far as they could be read.
struct Record {
  std::vector<StoredCell> columns;  // each read whole
  bool whole = false;               // false when the file lacks the bytes of later columns
};

struct TreePage {
  bool table = false;  // a table's b-tree (rows by rowid), else an index's (WITHOUT ROWID tables too)
  bool leaf = false;
  std::vector<std::uint32_t> children;
  std::vector<Record> records;
  int unreadable_cells = 0;  // cells of which not even the first column could be read
};

// Page `number` read as a b-tree page, or nothing when it holds no b-tree page header. Reads at most the
// first `columns` columns of each record.
std::optional<TreePage> read_tree_page(const StorePages& pages, std::uint32_t number, std::size_t columns);

}  // namespace engine::sqlite_backend
