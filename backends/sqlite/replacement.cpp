/*
 * Swaps a damaged store for a fresh one through files in the same folder, whose names alone tell a
 * later start how far the work went. Both replace_store, which starts from nothing, and
 * finish_replacement, which resumes, end in complete; its `moved` flag says which of them called.
 * complete salvages rows, has build_store write them into the fresh file, moves the damaged set
 * aside and renames the fresh file into place. The fresh file must outlive every failure that
 * comes after the store has left its place, since it is what interrupted_replacement looks for.
 */
#include "backends/sqlite/replacement.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "backends/sqlite/move_aside.h"
#include "backends/sqlite/sqlite_support.h"
#include "backends/sqlite/store_schema.h"

namespace engine::sqlite_backend {

namespace fs = std::filesystem;

namespace {

// What SQLite makes its files with, before the umask.
constexpr mode_t kFileMode = 0644;

// A bare name such as "prefs.db" has an empty parent path, which names no folder that could be
// opened.
fs::path folder_of(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

void bind_row(sqlite3_stmt* insert, const StoredRow& row) {
  bind_key(insert, 1, row.key);
  sqlite3_bind_text(insert, 2, kind_name(row.kind), -1, SQLITE_STATIC);
  // The value columns stand in ValueKind order: an Int (0) goes to ?3, a Float (1) to ?4, a String
  // (2) to ?5.
  const int column = 3 + static_cast<int>(row.kind);
  const StoredCell& value = row.value;
  const auto size = static_cast<int>(value.bytes.size());
  switch (value.type) {
    case SQLITE_INTEGER: sqlite3_bind_int64(insert, column, value.integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(insert, column, value.real); break;
    case SQLITE_TEXT: sqlite3_bind_text(insert, column, value.bytes.data(), size, SQLITE_TRANSIENT); break;
    // A NaN salvaged as NULL binds nothing; the cleared parameter is NULL already.
    default: break;
  }
}

// The schema and every row in one transaction, so that the store is whole or empty: one that a killed
// build left is built again. Answers how many rows went in, or -1 with `*failure` set; the keys of the
// rows refused go to `*refused`.
int build_store(const fs::path& fresh, const Salvage& salvage, std::vector<std::string>* refused,
                std::string* failure) {
  std::error_code ignored;
  // A journal left by a killed build would be played back into the emptied file when SQLite reads
  // it.
  for (const char* suffix : kCompanionSuffixes) fs::remove(with_suffix(fresh, suffix), ignored);
  // Emptied and not recreated, so that the name that marks the replacement never goes missing.
  if (::truncate(fresh.c_str(), 0) != 0) {
    *failure = "cannot empty " + fresh.string() + ": " + std::strerror(errno);
    return -1;
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // EXTRA: the journal's removal at the commit is made durable too, so that no power loss replays it.
  std::string script = with_number(std::string("PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA; ") +
                                       "BEGIN IMMEDIATE; " + kCreateTable + "; PRAGMA application_id = ",
                                   kApplicationId);
  script = with_number(script + "; PRAGMA user_version = ", kSchemaVersion);
  if (rc == SQLITE_OK) rc = exec(db, script.c_str());
  sqlite3_stmt* insert = nullptr;
  if (rc == SQLITE_OK) {
    rc = sqlite3_prepare_v2(db,
                            "INSERT INTO prefs (key, kind, int_value, real_value, text_value) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)",
                            -1, &insert, nullptr);
  }
  int copied = 0;
  for (std::size_t i = 0; rc == SQLITE_OK && i < salvage.rows.size(); ++i) {
    bind_row(insert, salvage.rows[i]);
    // A refused row leaves `rc` alone, so the loop goes on with the next one.
    if (sqlite3_step(insert) == SQLITE_DONE) {
      ++copied;
    } else {
      refused->push_back(salvage.rows[i].key);
    }
    sqlite3_reset(insert);
    // Without this, an Int row after a String row would carry that row's text in ?5.
    sqlite3_clear_bindings(insert);
  }
  sqlite3_finalize(insert);
  if (rc == SQLITE_OK) rc = exec(db, "COMMIT");
  if (rc != SQLITE_OK) *failure = "cannot build a fresh store in " + fresh.string() + ": " + error_text(db);
  // Closing with the transaction still open rolls it back. The error text is read above, while the
  // connection exists.
  sqlite3_close_v2(db);
  return rc == SQLITE_OK ? copied : -1;
}

void remove_fresh(const fs::path& fresh) {
  std::error_code ignored;
  // The journal goes first: killed in between, the fresh file is still there to be found, while a
  // lone journal would not match kFreshSuffix.
  fs::remove(with_suffix(fresh, "-journal"), ignored);
  fs::remove(fresh, ignored);
  sync_folder(folder_of(fresh));
}

Replacement failed(std::string failure) {
  Replacement r;
  r.failure = std::move(failure);
  return r;
}

fs::path aside_of(const fs::path& fresh) {
  std::string name = fresh.string();
  return name.substr(0, name.size() - std::char_traits<char>::length(kFreshSuffix));
}

// Steps 2 to 4; `moved` says whether step 3 has begun, so that the rows are read where the store is.
Replacement complete(const fs::path& file, const fs::path& fresh, bool moved) {
  Replacement r;
  r.aside = aside_of(fresh);
  r.started = moved;
  // The companions still in place join the file first: its log is read with it.
  if (moved) r.failure = move_set(file, r.aside);
  if (!r.failure.empty()) return r;
  r.salvage = salvage_rows(moved ? r.aside : file);
  r.copied = build_store(fresh, r.salvage, &r.salvage.lost, &r.failure);
  if (r.copied < 0) {
    // Once the store has moved, the fresh file stays, so that the next start finishes the work.
    if (!moved) remove_fresh(fresh);
    return r;
  }
  sync_folder(folder_of(file));
  r.failure = move_set(file, r.aside);
  // A move that failed halfway may have taken the file and left a companion; the free name shows
  // it.
  r.started = moved || !name_taken(file);
  if (!r.failure.empty()) {
    if (!r.started) remove_fresh(fresh);
    return r;
  }
  if (int rc = rename_no_replace(fresh, file)) {
    r.failure = "cannot rename " + fresh.string() + " to " + file.string() + ": " + std::strerror(rc);
    return r;
  }
  sync_folder(folder_of(file));
  r.done = true;
  return r;
}

}  // namespace

Replacement replace_store(const fs::path& file) {
  std::optional<fs::path> aside = free_aside_name(file, std::chrono::system_clock::now());
  if (!aside) return failed("no free name to move " + file.string() + " aside to");
  const fs::path fresh = with_suffix(*aside, kFreshSuffix);
  // O_EXCL fails on an existing file, so two processes cannot both claim this name.
  int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (fd < 0) return failed("cannot create " + fresh.string() + ": " + std::strerror(errno));
  ::close(fd);
  sync_folder(folder_of(file));
  return complete(file, fresh, false);
}

std::optional<fs::path> interrupted_replacement(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".damaged-";
  std::optional<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(folder_of(file), error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(kFreshSuffix)) continue;
    // Of several, the greatest path wins. An error while listing ends the search with what was
    // found so far.
    if (!found || it->path() > *found) found = it->path();
  }
  return found;
}

Replacement finish_replacement(const fs::path& file, const fs::path& fresh) {
  if (!name_taken(file)) return complete(file, fresh, true);
  remove_fresh(fresh);
  // remove_fresh reports nothing, so the name is looked up again; an empty failure means that it
  // is gone.
  return failed(name_taken(fresh) ? "cannot remove " + fresh.string() : "");
}

}  // namespace engine::sqlite_backend
