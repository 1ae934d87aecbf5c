/*
 * Decides what to do with the preference store's path at startup: finish a replacement that was
 * cut short, create a store, open the one that is there, or replace a damaged one. open_store
 * makes that choice, and each path ends in an Opened that holds either a store or the reason there
 * is none. open_sqlite_store passes a missing store on as null, while open_progress_store puts an
 * unopened store object in its place and reports the trouble through its notices.
 */
#include "backends/sqlite/store_opening.h"

#include "backends/sqlite/move_aside.h"
#include "backends/sqlite/replacement.h"
#include "backends/sqlite/sqlite_preference_store.h"
#include "backends/sqlite/sqlite_support.h"
#include "backends/sqlite/store_opener.h"

namespace engine::sqlite_backend {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlaysFromDefaults = " The game plays from defaults for now and tries again at every save.";

// `message` is the full account for the player and must end its own sentence, since another is
// added to it. `obstacle` is a short clause that open_progress_store sets after "Progress is not
// being saved: ".
Opened out_of_reach(const std::string& message, const std::string& obstacle) {
  return {nullptr, message + kPlaysFromDefaults, obstacle};
}

// What became of the rows of a damaged store, after "It was moved aside to ...".
std::string salvage_report(const Salvage& salvage, int copied) {
  std::string text;
  // With 3 values copied the text goes on "; the 3 values that still read cleanly were copied into
  // a fresh store." With none copied, the other branches tell a store that showed no losses from
  // one whose content could not be read.
  if (copied > 0) {
    text = with_number("; the ", copied) + " values that still read cleanly were copied into a fresh store.";
  } else if (salvage.lost.empty() && !salvage.unreadable_parts) {
    text = " and the game starts from defaults.";
  } else {
    text = "; nothing in it read cleanly, and the game starts from defaults.";
  }
  if (!salvage.lost.empty()) text += " Lost: " + named_keys(salvage.lost) + ".";
  // With nothing copied, the sentence above already says that nothing read cleanly.
  if (salvage.unreadable_parts && copied > 0) text += " Values that could not be read at all are lost too.";
  return text;
}

// The store as a replacement left it; `what` names the store and what was wrong with it.
Opened replaced(const fs::path& file, const std::string& what, const Replacement& r, const OpenMode& mode) {
  if (!r.done) {
    // Once the move has started the old file is no longer in its place, so the message must say
    // where it went. Otherwise the file is still where it was.
    if (r.started) {
      return out_of_reach(what + ". It was moved aside to " + r.aside.string() + ", but no fresh store could take " +
                              "its place (" + r.failure + "); the next start finishes this.",
                          "it is damaged and cannot be replaced");
    }
    return out_of_reach(what + ", and it could not be moved aside (" + r.failure + "); nothing was changed.",
                        "it is damaged and cannot be moved aside");
  }
  SqliteStoreOpener opener(file, mode.wait_for_locks);
  std::string message = what + ". It was moved aside to " + r.aside.string() + salvage_report(r.salvage, r.copied);
  // A fresh store that does not open is reported whatever the verdict, even Damaged. It is not
  // replaced in turn, so a disk that spoils each new file cannot cause an endless round of
  // replacements.
  if (opener.open() != SqliteStoreOpener::Verdict::Ready) {
    return out_of_reach(message + " The fresh store cannot be opened (" + opener.why() + ").", opener.why());
  }
  return {opener.take_store(), message, ""};
}

// `damage` continues the sentence after the file name, so it has to begin with a verb, as in "is
// missing but its log files are still there".
Opened replace_damaged(const fs::path& file, const std::string& damage, const OpenMode& mode) {
  std::string what = "The preference store " + file.string() + " " + damage;
  if (!mode.may_replace) return {nullptr, what + ".", "it is damaged"};
  return replaced(file, what, replace_store(file), mode);
}

bool log_files_left(const fs::path& file) {
  for (const char* suffix : kCompanionSuffixes) {
    if (name_taken(with_suffix(file, suffix))) return true;
  }
  return false;
}

// A store made where there was none. One that cannot be made leaves no empty file behind.
Opened create_store(const fs::path& file, const OpenMode& mode) {
  SqliteStoreOpener opener(file, mode.wait_for_locks);
  if (opener.open() == SqliteStoreOpener::Verdict::Ready) return {opener.take_store(), "", ""};
  const std::string why = opener.why();
  opener.close();
  std::error_code error;
  // Only a file of zero bytes is removed; one with content stays. For a missing file file_size
  // sets the error and nothing is touched.
  if (fs::file_size(file, error) == 0 && !error) {
    // The companions go before the file. If this stopped halfway the other way round, the logs
    // left alone would make the next start judge the store damaged.
    for (const char* suffix : kCompanionSuffixes) fs::remove(with_suffix(file, suffix), error);
    fs::remove(file, error);
  }
  return out_of_reach("The preference store " + file.string() + " cannot be created (" + why + ").", why);
}

// Opens the file that is there, or judges why not. A damaged file is closed before it moves, or closing it
// would clean up the side files of the fresh one.
Opened open_existing(const fs::path& file, const OpenMode& mode) {
  SqliteStoreOpener opener(file, mode.wait_for_locks);
  SqliteStoreOpener::Verdict verdict = opener.open();
  const std::string why = opener.why();
  switch (verdict) {
    case SqliteStoreOpener::Verdict::Ready: return {opener.take_store(), "", ""};
    case SqliteStoreOpener::Verdict::Unavailable:
      return out_of_reach(
          "The preference store " + file.string() + " cannot be opened (" + why + "); it is left as it is.", why);
    case SqliteStoreOpener::Verdict::Newer: {
      Opened refused{nullptr,
                     "The preference store " + file.string() + " was written by a newer version of the game (" + why +
                         "). It is left as it is, and this version plays from defaults and saves nothing there.",
                     "it was written by a newer version of the game"};
      // This version would meet the same newer file at every save, so trying again is switched
      // off. open_progress_store hands the flag to the store it makes.
      refused.retry = false;
      return refused;
    }
    case SqliteStoreOpener::Verdict::Damaged: break;
  }
  opener.close();
  return replace_damaged(file, why, mode);
}

}  // namespace

Opened open_store(const fs::path& file, const OpenMode& mode) {
  std::error_code error;
  // A bare file name has no folder to create, and a folder that already exists is not an error.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) {
    return out_of_reach("Cannot create the folder " + file.parent_path().string() +
                            " for the preference store: " + error.message() + ".",
                        "its folder cannot be created");
  }
  // This comes before the check for the file itself. A store that was moved aside but not yet
  // replaced leaves its name free, and would otherwise pass for a first start and get an empty
  // store.
  if (std::optional<fs::path> fresh = interrupted_replacement(file)) {
    if (!mode.may_replace) return {nullptr, "", "it is being replaced"};
    Replacement r = finish_replacement(file, *fresh);
    if (r.done || r.started) {
      return replaced(file,
                      "The preference store " + file.string() +
                          " was found damaged at an earlier start, and the game stopped before it was replaced",
                      r, mode);
    }
    // When the replacement neither started nor failed there is nothing to finish, and the file is
    // opened in the usual way below.
    if (!r.failure.empty()) {
      return out_of_reach("The preference store " + file.string() + " cannot be repaired (" + r.failure + ").",
                          "it cannot be repaired");
    }
  }
  if (!name_taken(file)) {
    // Logs without their file count as damage. A new store created beside them would have them
    // replayed into it.
    if (log_files_left(file)) return replace_damaged(file, "is missing but its log files are still there", mode);
    return create_store(file, mode);
  }
  return open_existing(file, mode);
}

}  // namespace engine::sqlite_backend

namespace engine {

using sqlite_backend::Opened;

std::unique_ptr<SqlitePreferenceStore> open_sqlite_store(const std::filesystem::path& file, std::string* message) {
  // The message is written on success too, where it may be empty or tell of a replacement.
  Opened opened = sqlite_backend::open_store(file, {});
  if (message) *message = opened.message;
  return std::move(opened.store);
}

// Answers a store object in both cases, so the caller has no null to handle.
std::unique_ptr<PreferenceStore> open_progress_store(const std::filesystem::path& file) {
  Opened opened = sqlite_backend::open_store(file, {});
  if (opened.store) {
    // The store works, but something happened on the way, such as a damaged file being replaced,
    // and the player should hear of it.
    if (!opened.message.empty()) opened.store->notices().note("opening", opened.message);
    return std::move(opened.store);
  }
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, opened.retry));
  store->notices().saving_failed("Progress is not being saved: " + opened.obstacle + ".", opened.message);
  return store;
}

}  // namespace engine
