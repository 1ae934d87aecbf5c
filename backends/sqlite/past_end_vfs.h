#pragma once
// A file system for SQLite that answers 0xFF bytes for reads past the end of a database file, where the
// system's own answers zeros. A row read alike through both never depended on bytes the file lacks.

namespace engine::sqlite_backend {

// The name to open a connection through (sqlite3_open_v2's last argument); registered on first use.
const char* past_end_vfs();

}  // namespace engine::sqlite_backend
