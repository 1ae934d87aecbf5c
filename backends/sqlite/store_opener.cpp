/*
 * Opens one store file, judges it, and hands over a connected store when it is sound. open()
 * checks length, schema and integrity before it switches the journal mode or writes a schema, so a
 * file that fails those checks is not converted first. Failing SQLite codes go through failed(),
 * which sorts them into damage and obstacles and leaves the reason in why_. take_store() belongs
 * after a Ready verdict and moves the connection and statements into the store; whatever was not
 * taken is closed by the destructor.
 */
#include "backends/sqlite/store_opener.h"

#include <sqlite3.h>

#include <utility>

#include "backends/sqlite/sqlite_support.h"
#include "backends/sqlite/store_length.h"
#include "backends/sqlite/store_obstacles.h"
#include "backends/sqlite/store_schema.h"

namespace engine {

using namespace sqlite_backend;

SqliteStoreOpener::~SqliteStoreOpener() { close(); }

// Statements go first, because sqlite3_close_v2() keeps a connection alive until its last
// statement is finalized, and the file would stay open while it is being moved. A second call
// finds nothing left to close.
void SqliteStoreOpener::close() {
  statements_.reset();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

SqliteStoreOpener::Verdict SqliteStoreOpener::open() {
  int rc =
      open_connection(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &db_, wait_for_locks_ ? kBusyTimeoutMs : 0);
  if (rc != SQLITE_OK) return failed(rc);
  if (auto why = cut_short(file_)) return damaged(*why);
  bool empty = false;
  Verdict verdict = check_schema(&empty);
  if (verdict != Verdict::Ready) return verdict;
  if (!empty) {
    verdict = check_integrity();
    if (verdict != Verdict::Ready) return verdict;
  }
  rc = prepare_for_writing(db_);
  if (rc != SQLITE_OK) return failed(rc);
  if (empty) {
    verdict = create_schema();
    if (verdict != Verdict::Ready) return verdict;
  }
  statements_ = std::make_unique<StoreStatements>();
  rc = statements_->prepare(db_);
  if (rc != SQLITE_OK) return failed(rc);
  probe_writing();
  return Verdict::Ready;
}

// Without a connection there is no message to ask for, so the text then comes from the code alone.
// The message must be fetched before another call on the connection replaces it.
SqliteStoreOpener::Verdict SqliteStoreOpener::failed(int rc) {
  std::string text = db_ ? error_text(db_) : std::string(sqlite3_errstr(rc));
  if (means_damage(rc)) return damaged("is not a readable database: " + text);
  why_ = obstacle(file_, rc, text);
  return Verdict::Unavailable;
}

SqliteStoreOpener::Verdict SqliteStoreOpener::damaged(std::string why) {
  why_ = std::move(why);
  return Verdict::Damaged;
}

SqliteStoreOpener::Verdict SqliteStoreOpener::check_schema(bool* empty) {
  long long application_id = 0, version = 0, objects = 0;
  int rc = query_int(db_, "PRAGMA application_id", &application_id);
  if (rc == SQLITE_OK) rc = query_int(db_, "PRAGMA user_version", &version);
  if (rc == SQLITE_OK) rc = query_int(db_, "SELECT count(*) FROM sqlite_schema", &objects);
  if (rc != SQLITE_OK) return failed(rc);
  // All three must be zero: a file with application id 0 and version 0 but one table is not empty,
  // and is reported below as another program's.
  if (application_id == 0 && version == 0 && objects == 0) {
    *empty = true;
    return Verdict::Ready;
  }
  if (application_id != kApplicationId) {
    return damaged(with_number("is a database of another program (application id ", application_id) + ")");
  }
  // Compared only once the application id has matched, so that a high version number in another
  // program's database is not mistaken for a newer store.
  if (version > kSchemaVersion) {
    why_ = with_number(with_number("schema version ", version) + ", where this version knows ", kSchemaVersion);
    return Verdict::Newer;
  }
  if (version != kSchemaVersion) {
    return damaged(
        with_number(with_number("has schema version ", version) + " where this version writes ", kSchemaVersion));
  }
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT type, name, sql FROM sqlite_schema", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  int tables = 0;
  bool ours = true;
  // SQLite keeps the text of the CREATE statement, and it is compared whole: a mere change of
  // spacing in kCreateTable would make existing stores count as damaged. `tables` counts every
  // schema object, so an extra index or trigger fails the check as well.
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    ++tables;
    ours = ours && column_text(statement, 0) == "table" && column_text(statement, 1) == "prefs" &&
           column_text(statement, 2) == kCreateTable;
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return failed(rc);
  if (tables != 1 || !ours) return damaged("does not have the expected table layout");
  return Verdict::Ready;
}

SqliteStoreOpener::Verdict SqliteStoreOpener::check_integrity() {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  std::vector<std::string> findings;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) findings.push_back(column_text(statement, 0));
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return failed(rc);
  // A sound file answers with the single row "ok"; otherwise each row is a finding, of which the
  // first is reported.
  if (findings.size() != 1 || findings[0] != "ok") {
    return damaged("fails the integrity check: " + (findings.empty() ? std::string("no answer") : findings[0]));
  }
  return Verdict::Ready;
}

// Table, application id and version are committed together, so a start killed midway leaves the
// file empty or complete, never a table without its marks.
SqliteStoreOpener::Verdict SqliteStoreOpener::create_schema() {
  std::string script =
      with_number(std::string("BEGIN IMMEDIATE; ") + kCreateTable + "; PRAGMA application_id = ", kApplicationId);
  script = with_number(script + "; PRAGMA user_version = ", kSchemaVersion) + "; COMMIT;";
  int rc = exec(db_, script.c_str());
  if (rc == SQLITE_OK) return Verdict::Ready;
  // Taken before the rollback, which would replace the error message on the connection.
  Verdict verdict = failed(rc);
  exec(db_, "ROLLBACK");
  return verdict;
}

// A sound file may still refuse writes: read-only, an unwritable -shm, a lock held by another program
// (waited for first). The store opens all the same and says so.
void SqliteStoreOpener::probe_writing() {
  if (sqlite3_db_readonly(db_, "main") == 1) {
    write_failure_ = SQLITE_READONLY;
    write_failure_text_ = "the file was opened read-only";
    return;
  }
  // IMMEDIATE asks for the write lock at once, where a plain BEGIN would take none and prove
  // nothing. Rolling back leaves the contents as they were.
  int rc = exec(db_, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    exec(db_, "ROLLBACK");
    return;
  }
  write_failure_ = rc;
  write_failure_text_ = error_text(db_);
}

// Emptying db_ keeps this opener's destructor from closing the connection that the store now owns.
// A failure found by probe_writing() is passed on here, before the caller can set a value.
std::unique_ptr<SqlitePreferenceStore> SqliteStoreOpener::take_store() {
  std::unique_ptr<SqlitePreferenceStore> store(
      new SqlitePreferenceStore(std::exchange(db_, nullptr), file_, std::move(statements_)));
  if (write_failure_ != 0) store->saving_failed(write_failure_, write_failure_text_);
  return store;
}

}  // namespace engine
