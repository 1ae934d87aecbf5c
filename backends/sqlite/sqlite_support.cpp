/*
 * Wraps SQLite's C calls for the store's other code: running SQL, moving text in and out of
 * statements, turning value kinds into their stored names and back, and wording messages.
 * Functions that answer an int pass SQLite's result code on, so that callers can judge the
 * failure. Connections and statements handed in stay the caller's to close.
 */
#include "backends/sqlite/sqlite_support.h"

#include <sqlite3.h>

#include <cstring>

#include "engine/core/quoting.h"

namespace engine::sqlite_backend {

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A query that yields no row answers SQLITE_DONE and leaves `*value` as it was, so a caller
// comparing with SQLITE_OK sees a failure.
int query_int(sqlite3* db, const char* sql, long long* value) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    *value = sqlite3_column_int64(statement, 0);
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

std::string column_text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  // The length comes from SQLite rather than from a terminator, so text holding a zero byte keeps
  // what follows it.
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

void bind_key(sqlite3_stmt* statement, int index, const std::string& key) {
  // SQLITE_TRANSIENT makes SQLite copy the key, which may therefore be gone before the statement
  // is stepped.
  sqlite3_bind_text(statement, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

const char* kind_name(ValueKind kind) {
  switch (kind) {
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::String: return "string";
  }
  return "";
}

std::optional<ValueKind> kind_from_name(std::string_view name) {
  if (name == "int") return ValueKind::Int;
  if (name == "float") return ValueKind::Float;
  if (name == "string") return ValueKind::String;
  return std::nullopt;
}

std::string error_text(sqlite3* db) {
  std::string text = sqlite3_errmsg(db);
  if (int system = sqlite3_system_errno(db)) text += std::string(" (") + std::strerror(system) + ")";
  return text;
}

std::filesystem::path with_suffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

std::string with_number(std::string text, long long n) {
  text += std::to_string(n);
  return text;
}

std::string named_keys(const std::vector<std::string>& keys) {
  constexpr std::size_t kKeysNamed = 20;
  constexpr std::size_t kKeyQuoted = 40;
  std::string text;
  for (std::size_t i = 0; i < keys.size() && i < kKeysNamed; ++i) {
    text += (i ? ", " : "") + quote_text(keys[i], kKeyQuoted);
  }
  // With 23 keys, twenty are quoted and the text ends in " and 3 more".
  if (keys.size() > kKeysNamed)
    text += with_number(" and ", static_cast<long long>(keys.size() - kKeysNamed)) + " more";
  return text;
}

bool name_taken(const std::filesystem::path& path) {
  std::error_code error;
  // A path that cannot be examined, as for lack of permission, counts as taken too: only a
  // definite "not found" frees a name.
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

StatementUse::~StatementUse() {
  // Null where a connection could not be set up again; sqlite3_clear_bindings() would not take it.
  if (!statement_) return;
  // Resetting ends a read still under way but keeps the bound values, so these are cleared
  // separately.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

}  // namespace engine::sqlite_backend
