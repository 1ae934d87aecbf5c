/*
 * Keeps preferences in an SQLite file, with a map in memory, `held_`, in front of it. A value set
 * goes into `held_` first, and outside a transaction save_held tries at once to write everything
 * held; what cannot be written stays there for the next try. Reads look in `held_` before the
 * file, so they answer the newest value whether or not it was saved. Without a connection the
 * store works from `held_` alone, and save_held may connect later. Read errors and failed saves
 * end in fallbacks and notices, not in exceptions thrown here.
 */
#include "backends/sqlite/sqlite_preference_store.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "backends/sqlite/sqlite_support.h"
#include "backends/sqlite/store_connection.h"
#include "backends/sqlite/store_obstacles.h"
#include "backends/sqlite/store_opening.h"

namespace engine {

namespace fs = std::filesystem;
using namespace sqlite_backend;

namespace {

// A connection that met a read-only file or side file keeps failing after the cause is gone, and one that
// could not be set up again (the file went away) fails whatever happens.
bool needs_new_connection(int rc) {
  // The low byte of an extended code is its primary code: SQLITE_READONLY_DBMOVED, 1032, gives 8,
  // SQLITE_READONLY.
  int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_MISUSE || primary == SQLITE_CANTOPEN;
}

}  // namespace

// write_row and entries cast a variant's index straight to ValueKind, so a reordering would store
// values under the wrong kind.
static_assert(static_cast<int>(ValueKind::Int) == 0 && static_cast<int>(ValueKind::Float) == 1 &&
                  static_cast<int>(ValueKind::String) == 2,
              "SqlitePreferenceStore::Value holds its alternatives in ValueKind order");

// Takes over `db`, which the destructor closes.
SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, fs::path file, std::unique_ptr<StoreStatements> statements)
    : db_(db), file_(std::move(file)), statements_(std::move(statements)) {}

// A store without a connection: values gather in `held_`. With `retry` set, each save tries to
// connect first; without it, save_held returns and leaves them held.
SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, bool retry)
    : db_(nullptr), file_(std::move(file)), retry_connecting_(retry) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // A last try, told to no one: whoever listened to the notices may be gone by now. So a damaged file
  // found now is left for the next start to replace, and to say so.
  std::string ignored;
  std::vector<std::string> kept;
  // Values of a transaction still open are dropped, not saved in part.
  if (transaction_depth_ == 0 && !held_.empty() && (db_ || (retry_connecting_ && connect(false, &kept)))) {
    write_held(&ignored);
  }
  // Statements go before their connection: sqlite3_close_v2 keeps a connection open for as long as
  // one of its statements is left.
  statements_.reset();
  sqlite3_close_v2(db_);
}

// Opens the file for a store that has run without it, and takes over the connection, statements
// and last write failure of the store that open_store made. Values held until now grew from
// defaults, so a key the file already has wins: with 900 in the file and 5 held, the 5 is dropped
// and the key goes to `kept`. The other held values wait for the caller to write them.
bool SqlitePreferenceStore::connect(bool may_replace, std::vector<std::string>* kept) {
  Opened opened = open_store(file_, {.wait_for_locks = false, .may_replace = may_replace});
  if (!opened.store) return false;
  // The opened store is destroyed on return and closes its `db_`; null leaves it nothing to close.
  db_ = std::exchange(opened.store->db_, nullptr);
  statements_ = std::move(opened.store->statements_);
  write_failure_ = opened.store->write_failure_;
  if (!opened.message.empty()) notices().note("opening", opened.message);
  for (auto it = held_.begin(); it != held_.end();) {
    StatementUse use(statements_->has);
    bind_key(use.get(), 1, it->first);
    // Anything but a row, an error included, leaves the value held for the coming write.
    if (sqlite3_step(use.get()) != SQLITE_ROW) {
      ++it;
      continue;
    }
    kept->push_back(it->first);
    it = held_.erase(it);
  }
  return true;
}

// The pointer leads into the map and dies with its entry, so use it before anything saves.
const SqlitePreferenceStore::Value* SqlitePreferenceStore::held(const std::string& key) const {
  auto it = held_.find(key);
  return it == held_.end() ? nullptr : &it->second;
}

void SqlitePreferenceStore::note_read_error(int rc, const std::string& key) const {
  // Taken first, since the next call on the connection may replace the text.
  std::string text = error_text(db_);
  last_error_ = "reading \"" + key + "\" in " + file_.string() + ": " + text;
  notices().note("reading", "The preference store " + file_.string() + " cannot be read (" + obstacle(file_, rc, text) +
                                "); the game goes on with defaults for what it cannot read.");
}

// A read that fails answers false, as a missing key does, but leaves a notice.
bool SqlitePreferenceStore::has_key(const std::string& key) const {
  if (held(key)) return true;
  if (!db_) return false;
  StatementUse use(statements_->has);
  bind_key(use.get(), 1, key);
  int rc = sqlite3_step(use.get());
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) note_read_error(rc, key);
  return false;
}

// On true the statement stays on its row, for the caller to read the value from: column 1 for an
// int, 2 for a float, 3 for a string. False stands for no row, an error or another kind; only the
// error is noted.
bool SqlitePreferenceStore::read_row(sqlite3_stmt* statement, const std::string& key, ValueKind kind) const {
  if (!db_) return false;
  bind_key(statement, 1, key);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) note_read_error(rc, key);
    return false;
  }
  return kind_from_name(column_text(statement, 0)) == kind;
}

int SqlitePreferenceStore::get_int(const std::string& key, int fallback) const {
  if (const Value* value = held(key)) {
    // A held value of another kind hides the file's row: the answer is the fallback, not the older
    // value saved.
    const int* number = std::get_if<int>(value);
    return number ? *number : fallback;
  }
  if (!db_) return fallback;
  StatementUse use(statements_->get);
  // The file may have been edited by hand: anything but a 32-bit int stored as one answers the fallback.
  if (!read_row(use.get(), key, ValueKind::Int)) return fallback;
  if (sqlite3_column_type(use.get(), 1) != SQLITE_INTEGER) return fallback;
  sqlite3_int64 value = sqlite3_column_int64(use.get(), 1);
  // 3000000000 answers the fallback, where a bare cast would give -1294967296.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(value);
}

float SqlitePreferenceStore::get_float(const std::string& key, float fallback) const {
  if (const Value* value = held(key)) {
    const float* number = std::get_if<float>(value);
    // The same answer as from the file, so that saving a NaN or an infinity does not change what
    // is read.
    return number && std::isfinite(*number) ? *number : fallback;
  }
  if (!db_) return fallback;
  StatementUse use(statements_->get);
  if (!read_row(use.get(), key, ValueKind::Float)) return fallback;
  // NULL, SQLite's form of a NaN, is neither.
  int type = sqlite3_column_type(use.get(), 2);
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return fallback;
  // 1e39 is finite as a double but above FLT_MAX, about 3.4e38, so it answers the fallback.
  double value = sqlite3_column_double(use.get(), 2);
  // Out of float range would be undefined to convert.
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return fallback;
  return static_cast<float>(value);
}

std::string SqlitePreferenceStore::get_string(const std::string& key, const std::string& fallback) const {
  if (const Value* value = held(key)) {
    const std::string* text = std::get_if<std::string>(value);
    return text ? *text : fallback;
  }
  if (!db_) return fallback;
  StatementUse use(statements_->get);
  if (!read_row(use.get(), key, ValueKind::String)) return fallback;
  // The kind may say string while the column holds something else, such as NULL.
  if (sqlite3_column_type(use.get(), 3) != SQLITE_TEXT) return fallback;
  return column_text(use.get(), 3);
}

void SqlitePreferenceStore::set_value(const std::string& key, Value value) {
  // A later value replaces an earlier one still held, so only the last is written.
  held_.insert_or_assign(key, std::move(value));
  if (transaction_depth_ == 0) save_held();
}

void SqlitePreferenceStore::set_int(const std::string& key, int value) { set_value(key, value); }
void SqlitePreferenceStore::set_float(const std::string& key, float value) { set_value(key, value); }
void SqlitePreferenceStore::set_string(const std::string& key, const std::string& value) { set_value(key, value); }

// Binds only the column of the value's kind: ?3, ?4 or ?5 for int, float or string.
int SqlitePreferenceStore::write_row(const std::string& key, const Value& value) {
  StatementUse use(statements_->set);
  sqlite3_stmt* statement = use.get();
  bind_key(statement, 1, key);
  sqlite3_bind_text(statement, 2, kind_name(static_cast<ValueKind>(value.index())), -1, SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *number);
  if (const float* number = std::get_if<float>(&value)) sqlite3_bind_double(statement, 4, static_cast<double>(*number));
  if (const std::string* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text(statement, 5, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  }
  int rc = sqlite3_step(statement);
  // Turned into SQLITE_OK so that the loop in write_held can go on with one test.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqlitePreferenceStore::write_held(std::string* failure) {
  // One value commits by itself. More go in one transaction: a credit held since a failed commit stays whole.
  const bool together = held_.size() > 1;
  // IMMEDIATE takes the write lock at the start, so a busy file is met before any row is written.
  int rc = together ? exec(db_, "BEGIN IMMEDIATE") : SQLITE_OK;
  for (auto it = held_.begin(); rc == SQLITE_OK && it != held_.end(); ++it) rc = write_row(it->first, it->second);
  if (together && rc == SQLITE_OK) rc = exec(db_, "COMMIT");
  if (rc == SQLITE_OK) {
    // Cleared only after the commit; on failure every value is still here for the next try.
    held_.clear();
    return SQLITE_OK;
  }
  *failure = error_text(db_);
  last_error_ = "writing to " + file_.string() + ": " + *failure;
  // Some errors, a full disk among them, may have rolled back already, and ROLLBACK would then
  // fail. The error text is taken above because this call replaces it.
  if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
  return rc;
}

// Every save comes through here: connect or reconnect if needed, write all that is held, then
// report a change between failing and saving. If connect finds each held key in the file, nothing
// is left to write and the save counts as a success.
void SqlitePreferenceStore::save_held() {
  if (held_.empty()) return;
  std::vector<std::string> kept;
  if (!db_) {
    if (!retry_connecting_ || !connect(true, &kept)) return;
  } else if (needs_new_connection(write_failure_)) {
    reconnect();
  }
  std::string failure;
  int rc = write_held(&failure);
  if (rc != SQLITE_OK) return saving_failed(rc, failure);
  write_failure_ = SQLITE_OK;
  // Past this point only on the first success after a reported failure. The wait for locks that
  // saving_failed turned off comes back.
  if (notices().saving()) return;
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  std::string message = "Progress is being saved again to " + file_.string() + ".";
  if (!kept.empty()) {
    message += " It already held " + named_keys(kept) +
               ", which keep the values saved there, not the ones this run played from defaults.";
  }
  notices().saving_resumed(message);
}

void SqlitePreferenceStore::saving_failed(int rc, const std::string& sqlite_text) {
  write_failure_ = rc;
  // A lock is waited for once; while saving fails, every retry answers at once so that play does not stall.
  sqlite3_busy_timeout(db_, 0);
  // Only the first failure in a row is announced; later ones just record the code that save_held
  // checks before its next try.
  if (!notices().saving()) return;
  std::string why = obstacle(file_, rc, sqlite_text);
  notices().saving_failed("Progress is not being saved: " + why + ".",
                          "Progress is not being saved: the preference store " + file_.string() +
                              " cannot be written (" + why +
                              "). The game goes on with what it holds in memory and tries again at every save.");
}

void SqlitePreferenceStore::reconnect() {
  statements_.reset();
  sqlite3_close_v2(db_);
  // Cleared so that the closed connection is not used again if opening fails.
  db_ = nullptr;
  statements_ = std::make_unique<StoreStatements>();
  // Without SQLITE_OPEN_CREATE: a file that went away is not made anew under the game's feet. A failure
  // here leaves statements that answer SQLITE_MISUSE, so that reads and writes fail and say so.
  open_connection(file_, SQLITE_OPEN_READWRITE, &db_);
  prepare_for_writing(db_);
  statements_->prepare(db_);
  // Saving is failing whenever this runs, so locks are not waited for; save_held restores the wait
  // once a write succeeds.
  sqlite3_busy_timeout(db_, 0);
}

void SqlitePreferenceStore::flush() {
  if (transaction_depth_ == 0) save_held();
  // Tested after save_held, which may have just connected.
  if (!db_) return;
  StatementUse use(statements_->checkpoint);
  int rc = sqlite3_step(use.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    // A failed checkpoint is only recorded: the values are committed already and stay readable
    // from the log.
    last_error_ = "checkpointing " + file_.string() + ": " + error_text(db_);
  }
}

void SqlitePreferenceStore::begin_transaction() { ++transaction_depth_; }

void SqlitePreferenceStore::commit_transaction() {
  // A commit without a begin is ignored. Of two nested transactions the inner commit takes the
  // depth from 2 to 1 and returns; the outer reaches 0 and saves the values of both together.
  if (transaction_depth_ == 0 || --transaction_depth_ > 0) return;
  save_held();
}

std::string SqlitePreferenceStore::journal_mode() const {
  if (!db_) return "";
  sqlite3_stmt* statement = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    mode = column_text(statement, 0);
  }
  // Finalizing null does nothing, so a failed prepare needs no branch of its own.
  sqlite3_finalize(statement);
  return mode;
}

std::vector<PreferenceStore::Entry> SqlitePreferenceStore::entries() const {
  // std::string's order, which the contract names; SQLite's BINARY order would match it too.
  std::map<std::string, ValueKind, std::less<>> kinds;
  if (db_) {
    StatementUse use(statements_->list);
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
      // Rows of an unknown kind are left out.
      if (auto kind = kind_from_name(column_text(use.get(), 1))) kinds[column_text(use.get(), 0)] = *kind;
    }
    if (rc != SQLITE_DONE) note_read_error(rc, "every key");
  }
  // Held values come last and win: a key saved as an int and now held as a string is listed once,
  // as a string.
  for (const auto& [key, value] : held_) kinds[key] = static_cast<ValueKind>(value.index());
  std::vector<Entry> result;
  result.reserve(kinds.size());
  for (const auto& [key, kind] : kinds) result.push_back({key, kind});
  return result;
}

}  // namespace engine
