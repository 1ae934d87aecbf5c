#pragma once
// The layout of a store file: what marks it as ours and the one table it holds.

namespace engine::sqlite_backend {

// Marks a file as ours, so a database of another program is never taken for an empty store.
inline constexpr int kApplicationId = 0x48784253;  // "HxBS"
inline constexpr int kSchemaVersion = 1;

// Compared verbatim with what the file holds: SQLite keeps the text of the statement that made the table.
inline constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')), "
    "int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID";

}  // namespace engine::sqlite_backend
