#include "backends/sqlite/store_connection.h"

#include <sqlite3.h>

#include <utility>

#include "backends/sqlite/sqlite_support.h"

namespace engine::sqlite_backend {

int open_connection(const std::filesystem::path& file, int flags, sqlite3** db, int busy_ms) {
  int rc = sqlite3_open_v2(file.c_str(), db, flags, nullptr);
  if (!*db) return rc;
  sqlite3_extended_result_codes(*db, 1);
  sqlite3_busy_timeout(*db, busy_ms);
  sqlite3_db_config(*db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(*db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(*db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return rc;
}

int prepare_for_writing(sqlite3* db) {
  // Where WAL is impossible SQLite keeps a rollback journal, which synchronous=FULL makes just as durable.
  int rc = exec(db, "PRAGMA journal_mode = WAL");
  // FULL rather than NORMAL: in WAL mode NORMAL may lose the last commits on a power loss.
  if (rc == SQLITE_OK) rc = exec(db, "PRAGMA synchronous = FULL");
  // Freed pages are cleared, so that no old row is left on a page a salvage reads.
  if (rc == SQLITE_OK) rc = exec(db, "PRAGMA secure_delete = ON");
  // The last connection to close folds the log into the main file, leaving one file after an orderly exit.
  if (rc == SQLITE_OK) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return rc;
}

StoreStatements::~StoreStatements() {
  for (sqlite3_stmt* statement : {has, get, set, list, checkpoint}) sqlite3_finalize(statement);
}

int StoreStatements::prepare(sqlite3* db) {
  const std::pair<sqlite3_stmt**, const char*> all[] = {
      {&has, "SELECT 1 FROM prefs WHERE key = ?1"},
      {&get, "SELECT kind, int_value, real_value, text_value FROM prefs WHERE key = ?1"},
      {&set,
       "INSERT OR REPLACE INTO prefs (key, kind, int_value, real_value, text_value) "
       "VALUES (?1, ?2, ?3, ?4, ?5)"},
      {&list, "SELECT key, kind FROM prefs ORDER BY key"},
      {&checkpoint, "PRAGMA wal_checkpoint(TRUNCATE)"},
  };
  for (auto [slot, sql] : all) {
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

}  // namespace engine::sqlite_backend
