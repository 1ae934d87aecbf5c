#include "backends/sqlite/sqlite_preference_store.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks a file as ours, so a database of another program is never taken for an empty store.
constexpr int kApplicationId = 0x48784253;  // "HxBS"
constexpr int kSchemaVersion = 1;

// Compared verbatim with what the file holds: SQLite keeps the text of the statement that made the table.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')), "
    "int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID";

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

constexpr int kBusyTimeoutMs = 2000;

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

std::string column_text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

fs::path with_suffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

bool name_taken(const fs::path& path) {
  std::error_code error;
  // symlink_status, so that a dangling link also counts as taken.
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// rename() that fails with EEXIST instead of replacing `to`.
int rename_no_replace(const fs::path& from, const fs::path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A hard link cannot replace anything either; then the old name goes.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // File systems without hard links: check, then rename. Only this process writes here.
  if (name_taken(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Text followed by a decimal number, by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a string
// literal plus std::to_string(n).
std::string with_number(std::string text, long long n) {
  text += std::to_string(n);
  return text;
}

std::string utc_stamp(std::chrono::system_clock::time_point when) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Steps a statement without result rows (or ignoring them). Answers the SQLite result code.
int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a one-column, one-row query; answers SQLITE_OK with the value or the failing code.
int query_int(sqlite3* db, const char* sql, sqlite3_int64* value) {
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

// Resets a cached statement when a use of it ends, however it ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

void bind_key(sqlite3_stmt* statement, int index, const std::string& key) {
  sqlite3_bind_text(statement, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

struct SqlitePreferenceStore::Statements {
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* list = nullptr;
  sqlite3_stmt* checkpoint = nullptr;

  ~Statements() {
    for (sqlite3_stmt* statement : {has, get, set, list, checkpoint}) sqlite3_finalize(statement);
  }

  int prepare(sqlite3* db) {
    const std::pair<sqlite3_stmt**, const char*> all[] = {
        {&has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&get, "SELECT kind, int_value, real_value, text_value FROM prefs WHERE key = ?1"},
        {&set, "INSERT OR REPLACE INTO prefs (key, kind, int_value, real_value, text_value) "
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
};

// The steps of opening one file; a class so that it may build the store through its private constructor.
class SqliteStoreOpener {
 public:
  enum class Verdict { Ready, Busy, Unusable };

  explicit SqliteStoreOpener(fs::path file) : file_(std::move(file)) {}
  ~SqliteStoreOpener() {
    if (db_) sqlite3_close_v2(db_);
  }

  // Opens the file (creating an empty one), checks it and, if it is sound, sets it up for use.
  Verdict open() {
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot be opened");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The file is untrusted until checked: no code from its schema, no checkpoint into it on close.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Verdict verdict = check_integrity();
    if (verdict != Verdict::Ready) return verdict;
    bool empty = false;
    verdict = check_schema(&empty);
    if (verdict != Verdict::Ready) return verdict;

    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    verdict = configure();
    if (verdict != Verdict::Ready) return verdict;
    if (empty) {
      verdict = create_schema();
      if (verdict != Verdict::Ready) return verdict;
    }
    statements_ = std::make_unique<SqlitePreferenceStore::Statements>();
    rc = statements_->prepare(db_);
    if (rc != SQLITE_OK) return fail(rc, "cannot be read");
    return Verdict::Ready;
  }

  std::unique_ptr<SqlitePreferenceStore> take_store() {
    return std::unique_ptr<SqlitePreferenceStore>(
        new SqlitePreferenceStore(std::exchange(db_, nullptr), file_, std::move(statements_)));
  }

  const std::string& why() const { return why_; }

 private:
  Verdict fail(int rc, const char* what) {
    int primary = rc & 0xff;
    why_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    return (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) ? Verdict::Busy : Verdict::Unusable;
  }

  Verdict check_integrity() {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "is not a readable database");
    std::vector<std::string> findings;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) findings.push_back(column_text(statement, 0));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return fail(rc, "is not a readable database");
    if (findings.size() != 1 || findings[0] != "ok") {
      why_ = "fails the integrity check: " + (findings.empty() ? std::string("no answer") : findings[0]);
      return Verdict::Unusable;
    }
    return Verdict::Ready;
  }

  Verdict check_schema(bool* empty) {
    sqlite3_int64 application_id = 0, version = 0, objects = 0;
    int rc = query_int(db_, "PRAGMA application_id", &application_id);
    if (rc == SQLITE_OK) rc = query_int(db_, "PRAGMA user_version", &version);
    if (rc == SQLITE_OK) rc = query_int(db_, "SELECT count(*) FROM sqlite_schema", &objects);
    if (rc != SQLITE_OK) return fail(rc, "is not a readable database");
    if (application_id == 0 && version == 0 && objects == 0) {
      *empty = true;
      return Verdict::Ready;
    }
    if (application_id != kApplicationId) {
      why_ = with_number("is a database of another program (application id ", application_id) + ")";
      return Verdict::Unusable;
    }
    if (version != kSchemaVersion) {
      why_ = with_number(with_number("has schema version ", version) + " where this build knows ", kSchemaVersion);
      return Verdict::Unusable;
    }
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT type, name, sql FROM sqlite_schema", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "is not a readable database");
    int tables = 0;
    bool ours = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      ++tables;
      ours = ours && column_text(statement, 0) == "table" && column_text(statement, 1) == "prefs" &&
             column_text(statement, 2) == kCreateTable;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return fail(rc, "is not a readable database");
    if (tables != 1 || !ours) {
      why_ = "does not have the expected table layout";
      return Verdict::Unusable;
    }
    return Verdict::Ready;
  }

  Verdict configure() {
    // Where WAL is impossible SQLite keeps a rollback journal, which synchronous=FULL makes just as durable.
    int rc = exec(db_, "PRAGMA journal_mode = WAL");
    if (rc != SQLITE_OK) return fail(rc, "cannot be written");
    // FULL rather than NORMAL: in WAL mode NORMAL may lose the last commits on a power loss.
    rc = exec(db_, "PRAGMA synchronous = FULL");
    if (rc != SQLITE_OK) return fail(rc, "cannot be written");
    return Verdict::Ready;
  }

  Verdict create_schema() {
    std::string script =
        with_number(std::string("BEGIN IMMEDIATE; ") + kCreateTable + "; PRAGMA application_id = ", kApplicationId);
    script = with_number(script + "; PRAGMA user_version = ", kSchemaVersion) + "; COMMIT;";
    int rc = exec(db_, script.c_str());
    if (rc != SQLITE_OK) {
      Verdict verdict = fail(rc, "cannot be set up");
      exec(db_, "ROLLBACK");
      return verdict;
    }
    return Verdict::Ready;
  }

  fs::path file_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<SqlitePreferenceStore::Statements> statements_;
  std::string why_;
};

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, fs::path file, std::unique_ptr<Statements> statements)
    : db_(db), file_(std::move(file)), statements_(std::move(statements)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  statements_.reset();
  // The last connection to close folds the log into the main file, leaving one file after an orderly exit.
  sqlite3_close_v2(db_);
}

void SqlitePreferenceStore::note_error(const char* action, const std::string& key) const {
  last_error_ = std::string(action) + " \"" + key + "\" in " + file_.string() + ": " + sqlite3_errmsg(db_);
}

bool SqlitePreferenceStore::has_key(const std::string& key) const {
  StatementUse use(statements_->has);
  bind_key(use.get(), 1, key);
  int rc = sqlite3_step(use.get());
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) note_error("reading", key);
  return false;
}

bool SqlitePreferenceStore::read_row(sqlite3_stmt* statement, const std::string& key, ValueKind kind) const {
  bind_key(statement, 1, key);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) note_error("reading", key);
    return false;
  }
  return kind_from_name(column_text(statement, 0)) == kind;
}

int SqlitePreferenceStore::get_int(const std::string& key, int fallback) const {
  StatementUse use(statements_->get);
  // The file may have been edited by hand: anything but a 32-bit int stored as one answers the fallback.
  if (!read_row(use.get(), key, ValueKind::Int)) return fallback;
  if (sqlite3_column_type(use.get(), 1) != SQLITE_INTEGER) return fallback;
  sqlite3_int64 value = sqlite3_column_int64(use.get(), 1);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(value);
}

float SqlitePreferenceStore::get_float(const std::string& key, float fallback) const {
  StatementUse use(statements_->get);
  if (!read_row(use.get(), key, ValueKind::Float)) return fallback;
  switch (sqlite3_column_type(use.get(), 2)) {
    case SQLITE_FLOAT:
    case SQLITE_INTEGER: {
      double value = sqlite3_column_double(use.get(), 2);
      // Out of float range would be undefined to convert.
      if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return fallback;
      return static_cast<float>(value);
    }
    case SQLITE_NULL:
      // SQLite stores a NaN as NULL.
      return std::numeric_limits<float>::quiet_NaN();
    default:
      return fallback;
  }
}

std::string SqlitePreferenceStore::get_string(const std::string& key, const std::string& fallback) const {
  StatementUse use(statements_->get);
  if (!read_row(use.get(), key, ValueKind::String)) return fallback;
  if (sqlite3_column_type(use.get(), 3) != SQLITE_TEXT) return fallback;
  return column_text(use.get(), 3);
}

void SqlitePreferenceStore::set_value(const std::string& key, ValueKind kind, int int_value, float float_value,
                                      const std::string* text_value) {
  StatementUse use(statements_->set);
  sqlite3_stmt* statement = use.get();
  bind_key(statement, 1, key);
  sqlite3_bind_text(statement, 2, kind_name(kind), -1, SQLITE_STATIC);
  switch (kind) {
    case ValueKind::Int: sqlite3_bind_int(statement, 3, int_value); break;
    case ValueKind::Float: sqlite3_bind_double(statement, 4, static_cast<double>(float_value)); break;
    case ValueKind::String:
      sqlite3_bind_text(statement, 5, text_value->data(), static_cast<int>(text_value->size()), SQLITE_TRANSIENT);
      break;
  }
  // Outside an explicit transaction the statement commits itself before step() returns.
  if (sqlite3_step(statement) != SQLITE_DONE) note_error("writing", key);
}

void SqlitePreferenceStore::set_int(const std::string& key, int value) {
  set_value(key, ValueKind::Int, value, 0.0f, nullptr);
}

void SqlitePreferenceStore::set_float(const std::string& key, float value) {
  set_value(key, ValueKind::Float, 0, value, nullptr);
}

void SqlitePreferenceStore::set_string(const std::string& key, const std::string& value) {
  set_value(key, ValueKind::String, 0, 0.0f, &value);
}

void SqlitePreferenceStore::flush() {
  StatementUse use(statements_->checkpoint);
  int rc = sqlite3_step(use.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    last_error_ = "checkpointing " + file_.string() + ": " + sqlite3_errmsg(db_);
  }
}

void SqlitePreferenceStore::begin_transaction() {
  if (transaction_depth_++ > 0) return;
  // IMMEDIATE takes the write lock now, so the commit cannot find the file taken by another writer.
  transaction_open_ = exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
  if (!transaction_open_) last_error_ = "starting a transaction in " + file_.string() + ": " + sqlite3_errmsg(db_);
}

void SqlitePreferenceStore::commit_transaction() {
  if (transaction_depth_ == 0 || --transaction_depth_ > 0 || !transaction_open_) return;
  transaction_open_ = false;
  if (exec(db_, "COMMIT") == SQLITE_OK) return;
  last_error_ = "committing a transaction in " + file_.string() + ": " + sqlite3_errmsg(db_);
  // A transaction left open would swallow every later set; none of its sets reached the file.
  exec(db_, "ROLLBACK");
}

std::string SqlitePreferenceStore::journal_mode() const {
  sqlite3_stmt* statement = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    mode = column_text(statement, 0);
  }
  sqlite3_finalize(statement);
  return mode;
}

std::vector<PreferenceStore::Entry> SqlitePreferenceStore::entries() const {
  std::vector<Entry> result;
  StatementUse use(statements_->list);
  int rc;
  while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
    if (auto kind = kind_from_name(column_text(use.get(), 1))) result.push_back({column_text(use.get(), 0), *kind});
  }
  if (rc != SQLITE_DONE) last_error_ = "listing " + file_.string() + ": " + sqlite3_errmsg(db_);
  // SQLite's BINARY order already matches, but the contract is std::string's order.
  std::sort(result.begin(), result.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return result;
}

std::optional<fs::path> move_store_aside(const fs::path& file, std::chrono::system_clock::time_point when,
                                         std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  const std::string stamp = utc_stamp(when);
  for (int counter = 0; counter < 10000; ++counter) {
    std::string suffix = ".damaged-" + stamp;
    if (counter) suffix = with_number(suffix + "-", counter);
    fs::path aside = with_suffix(file, suffix);
    bool taken = name_taken(aside);
    for (const char* suffix : kCompanionSuffixes) taken = taken || name_taken(with_suffix(aside, suffix));
    if (taken) continue;

    if (name_taken(file)) {
      int rc = rename_no_replace(file, aside);
      if (rc == EEXIST) continue;
      if (rc != 0) {
        *error = "cannot rename " + file.string() + " to " + aside.string() + ": " + std::strerror(rc);
        return std::nullopt;
      }
    }
    for (const char* suffix : kCompanionSuffixes) {
      fs::path companion = with_suffix(file, suffix);
      if (!name_taken(companion)) continue;
      int rc = rename_no_replace(companion, with_suffix(aside, suffix));
      if (rc != 0) {
        // A log left beside a fresh store would be replayed into it, so the caller must not go on.
        *error = "moved " + file.string() + " to " + aside.string() + " but cannot move " + companion.string() +
                 " beside it: " + std::strerror(rc);
        return std::nullopt;
      }
    }
    return aside;
  }
  *error = "no free name to move " + file.string() + " aside to";
  return std::nullopt;
}

std::unique_ptr<SqlitePreferenceStore> open_sqlite_store(const fs::path& file, std::string* message) {
  std::string ignored;
  if (!message) message = &ignored;
  message->clear();

  std::error_code error;
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), error);
    if (error) {
      *message = "Cannot create the folder " + file.parent_path().string() + " for the preference store: " +
                 error.message();
      return nullptr;
    }
  }

  std::string why;
  bool stray_companions = false;
  if (name_taken(file)) {
    SqliteStoreOpener opener(file);
    switch (opener.open()) {
      case SqliteStoreOpener::Verdict::Ready: return opener.take_store();
      case SqliteStoreOpener::Verdict::Busy:
        *message = "The preference store " + file.string() + " is in use by another program (" + opener.why() +
                   "); close it and start again.";
        return nullptr;
      case SqliteStoreOpener::Verdict::Unusable: why = opener.why(); break;
    }
  } else {
    for (const char* suffix : kCompanionSuffixes) stray_companions = stray_companions || name_taken(with_suffix(file, suffix));
    if (stray_companions) why = "is missing but its log files are still there";
  }

  if (!why.empty()) {
    std::string move_error;
    auto aside = move_store_aside(file, std::chrono::system_clock::now(), &move_error);
    if (!aside) {
      *message = "The preference store " + file.string() + " " + why + ", and it could not be moved aside (" +
                 move_error + "); nothing was changed.";
      return nullptr;
    }
    *message = "The preference store " + file.string() + " " + why + ". It was moved aside to " +
               aside->string() + " and the game starts from defaults.";
  }

  SqliteStoreOpener opener(file);
  if (opener.open() == SqliteStoreOpener::Verdict::Ready) return opener.take_store();
  std::string fresh_failure = "The preference store " + file.string() + " cannot be created (" + opener.why() + ").";
  *message = message->empty() ? fresh_failure : *message + " " + fresh_failure;
  return nullptr;
}

}  // namespace engine
