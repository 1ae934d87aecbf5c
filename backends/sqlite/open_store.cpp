// Opening the store a game plays on: a sound file as it is, a damaged one moved aside with what can be
// read of it copied into a fresh one, and one out of reach left alone while the game plays in memory.
#include "backends/sqlite/salvage.h"
#include "backends/sqlite/sqlite_preference_store.h"
#include "backends/sqlite/sqlite_support.h"
#include "backends/sqlite/store_opener.h"
#include "engine/store/memory_preference_store.h"

namespace engine {

namespace fs = std::filesystem;
using sqlite_backend::Salvage;

namespace {

struct Opened {
  std::unique_ptr<SqlitePreferenceStore> store;
  std::string message;
  // When there is no store: why, in a few words.
  std::string obstacle;
};

constexpr const char* kPlaysInMemory = " The game plays from defaults and saves no progress until it is started again.";

Opened out_of_reach(const std::string& message, const std::string& obstacle) {
  return {nullptr, message + kPlaysInMemory, obstacle};
}

// A message names this many lost keys at most, then counts the others.
constexpr std::size_t kKeysNamed = 20;

std::string joined(const std::vector<std::string>& keys) {
  std::string text;
  for (std::size_t i = 0; i < keys.size() && i < kKeysNamed; ++i) text += (i ? ", " : "") + keys[i];
  if (keys.size() > kKeysNamed) {
    text += sqlite_backend::with_number(" and ", static_cast<long long>(keys.size() - kKeysNamed)) + " more";
  }
  return text;
}

// What became of the rows of a damaged store, after "It was moved aside to ...".
std::string salvage_report(const Salvage& salvage, int copied) {
  std::string text;
  if (copied > 0) {
    text = sqlite_backend::with_number("; the ", copied);
    text += " values that still read cleanly were copied into a fresh store.";
  } else if (salvage.lost.empty() && !salvage.unreadable_parts) {
    text = " and the game starts from defaults.";
  } else {
    text = "; nothing in it read cleanly, and the game starts from defaults.";
  }
  if (!salvage.lost.empty()) text += " Lost: " + joined(salvage.lost) + ".";
  if (salvage.unreadable_parts && copied > 0) text += " Values that could not be read at all are lost too.";
  return text;
}

// A fresh store in place of the file, holding what was salvaged; `message` tells what became of the old one.
Opened open_fresh(const fs::path& file, std::string message, Salvage salvage) {
  SqliteStoreOpener opener(file);
  if (opener.open() != SqliteStoreOpener::Verdict::Ready) {
    std::string failure = "The preference store " + file.string() + " cannot be created (" + opener.why() + ").";
    return out_of_reach(message.empty() ? failure : message + ". " + failure, opener.why());
  }
  int copied = opener.import(salvage.rows, &salvage.lost);
  if (!message.empty()) message += salvage_report(salvage, copied);
  return {opener.take_store(), message, ""};
}

Opened replace_damaged(const fs::path& file, const std::string& damage, bool ours) {
  std::string message = "The preference store " + file.string() + " " + damage;
  std::string move_error;
  auto aside = move_store_aside(file, std::chrono::system_clock::now(), &move_error);
  if (!aside) {
    return out_of_reach(message + ", and it could not be moved aside (" + move_error + "); nothing was changed.",
                        "it is damaged and cannot be moved aside");
  }
  Salvage salvage = ours ? sqlite_backend::salvage_rows(*aside) : Salvage{};
  return open_fresh(file, message + ". It was moved aside to " + aside->string(), std::move(salvage));
}

struct Look {
  SqliteStoreOpener::Verdict verdict;
  std::string why;
  bool ours = false;
  std::unique_ptr<SqlitePreferenceStore> store;
};

// Opens the file that is there, and closes it again unless it is sound: a damaged file must be closed
// before it moves, or closing it would clean up the side files of the fresh one.
Look look_at(const fs::path& file) {
  SqliteStoreOpener opener(file);
  Look look{opener.open(), opener.why(), opener.ours(), nullptr};
  if (look.verdict == SqliteStoreOpener::Verdict::Ready) look.store = opener.take_store();
  return look;
}

bool log_files_left(const fs::path& file) {
  for (const char* suffix : sqlite_backend::kCompanionSuffixes) {
    if (sqlite_backend::name_taken(sqlite_backend::with_suffix(file, suffix))) return true;
  }
  return false;
}

Opened open_store(const fs::path& file) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) {
    return out_of_reach("Cannot create the folder " + file.parent_path().string() +
                            " for the preference store: " + error.message() + ".",
                        "its folder cannot be created");
  }
  if (!sqlite_backend::name_taken(file)) {
    if (log_files_left(file)) return replace_damaged(file, "is missing but its log files are still there", false);
    return open_fresh(file, "", {});
  }
  Look look = look_at(file);
  switch (look.verdict) {
    case SqliteStoreOpener::Verdict::Ready: return {std::move(look.store), "", ""};
    case SqliteStoreOpener::Verdict::Unavailable:
      return out_of_reach(
          "The preference store " + file.string() + " cannot be opened (" + look.why + "); it is left as it is.",
          look.why);
    case SqliteStoreOpener::Verdict::Damaged: break;
  }
  return replace_damaged(file, look.why, look.ours);
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> open_sqlite_store(const fs::path& file, std::string* message) {
  Opened opened = open_store(file);
  if (message) *message = opened.message;
  return std::move(opened.store);
}

std::unique_ptr<PreferenceStore> open_progress_store(const fs::path& file) {
  Opened opened = open_store(file);
  if (opened.store) {
    if (!opened.message.empty()) opened.store->notices().note("opening", opened.message);
    return std::move(opened.store);
  }
  auto memory = std::make_unique<MemoryPreferenceStore>();
  memory->notices().saving_failed("Progress is not being saved: " + opened.obstacle + ".", opened.message);
  return memory;
}

}  // namespace engine
