/*
 * Fills the prefs table of an existing SQLite file with rows whose stated kind and stored values
 * are drawn separately. One byte per key either skips it or picks its kind, then the three value
 * columns each draw their own content. One prepared statement serves every row, inside one
 * transaction.
 */
#include "fuzz/hostile_rows.h"

#include <sqlite3.h>

#include <climits>

#include "fuzz/hostile_values.h"

namespace fuzz {

namespace {

constexpr const char* kKinds[] = {"int", "float", "string"};

// Reaches past the range of int: in case 2 a following byte of 5 gives 2147483647 + 1 + 5 =
// 2147483653. The cast comes first because INT_MAX + 1 would overflow as an int.
long long hostile_wide_int(ByteReader& in) {
  switch (in.byte() % 4) {
    case 0: return LLONG_MIN;
    case 1: return LLONG_MAX;
    case 2: return static_cast<long long>(INT_MAX) + 1 + in.byte();
    default: return hostile_int(in);
  }
}

void bind_hostile(sqlite3_stmt* statement, int column, ByteReader& in) {
  switch (in.byte() % 5) {
    case 0: sqlite3_bind_null(statement, column); break;
    case 1: sqlite3_bind_int64(statement, column, hostile_wide_int(in)); break;
    case 2: sqlite3_bind_double(statement, column, static_cast<double>(hostile_float(in))); break;
    case 3: {
      std::string text = hostile_string(in);
      // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, since text is gone when this
      // case ends. The explicit size keeps bytes after a NUL.
      sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      std::string blob = in.bytes(in.byte() % 16);
      sqlite3_bind_blob(statement, column, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

}  // namespace

bool write_hostile_rows(const std::filesystem::path& file, const std::vector<std::string>& keys, ByteReader& in) {
  sqlite3* db = nullptr;
  // Without the create flag a missing file is an error. SQLite may hand back a handle even then,
  // so it is closed on failure too.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* insert = nullptr;
  bool ok = sqlite3_prepare_v2(db,
                               "INSERT OR REPLACE INTO prefs (key, kind, int_value, real_value, text_value) "
                               "VALUES (?1, ?2, ?3, ?4, ?5)",
                               -1, &insert, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (size_t i = 0; ok && i < keys.size(); ++i) {
    uint8_t choice = in.byte();
    // A choice of 8 leaves the key absent; 7 keeps it, and 7 % 3 = 1 makes its kind "float".
    if (choice % 4 == 0) continue;
    sqlite3_bind_text(insert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, kKinds[choice % 3], -1, SQLITE_STATIC);
    for (int column = 3; column <= 5; ++column) bind_hostile(insert, column, in);
    ok = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
    // A reset alone keeps the old bindings.
    sqlite3_clear_bindings(insert);
  }
  ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  // The statement goes first, because sqlite3_close refuses while one is open. Closing before a
  // COMMIT rolls the rows back.
  sqlite3_finalize(insert);
  sqlite3_close(db);
  return ok;
}

}  // namespace fuzz
