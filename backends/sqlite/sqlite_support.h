#pragma once
// Small helpers over SQLite's C interface that the store's files share.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite_backend {

// The files SQLite may keep beside a store, which travel with it.
inline constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Steps a statement without result rows (or ignoring them). Answers the SQLite result code.
int exec(sqlite3* db, const char* sql);
// Runs a one-column, one-row query; answers SQLITE_OK with the value or the failing code.
int query_int(sqlite3* db, const char* sql, long long* value);
std::string column_text(sqlite3_stmt* statement, int column);
void bind_key(sqlite3_stmt* statement, int index, const std::string& key);

const char* kind_name(ValueKind kind);
std::optional<ValueKind> kind_from_name(std::string_view name);

// SQLite's message for the last failure on `db`, with the system's reason where there is one.
std::string error_text(sqlite3* db);

std::filesystem::path with_suffix(const std::filesystem::path& file, std::string_view suffix);
// Text followed by a decimal number, by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a string
// literal plus std::to_string(n).
std::string with_number(std::string text, long long n);
// Keys as a message names them: at most twenty, each cut short, then how many more.
std::string named_keys(const std::vector<std::string>& keys);
// True for anything at `path`, a dangling link included.
bool name_taken(const std::filesystem::path& path);

// Resets a cached statement when a use of it ends, however it ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse();
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

}  // namespace engine::sqlite_backend
