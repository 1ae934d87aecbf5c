// A damaged store gives up only what no longer reads cleanly: every other row is copied into the fresh
// store before play starts, and the message names the keys that were lost.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "support/numbered.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;

using Rows = std::map<std::string, std::string>;

// Several pages of rows, all folded into the main file; answers what was written.
Rows make_large_store(const fs::path& file) {
  // The values alone come to 300 times 120, or 36,000 bytes, so the table must spread over at
  // least nine pages of 4096 bytes and one damaged page cannot take everything.
  Rows rows;
  auto store = engine::open_sqlite_store(file, nullptr);
  // Declared after the store, so it is destroyed first and the transaction ends while the store is
  // still open. One transaction also spares 300 separate commits.
  engine::PrefsTransaction one_write(*store);
  for (int i = 0; i < 300; ++i) {
    std::string key = test_support::numbered("key", i);
    // The letter follows the index, key0 holding 'a' and key27 holding 'b', so a value that lands
    // under a neighbouring key shows up as a mismatch.
    rows[key] = std::string(120, static_cast<char>('a' + i % 26));
    store->set_string(key, rows[key]);
  }
  return rows;
}

// The sizes are unsigned, so bytes must not exceed the size of the file or the subtraction wraps
// to a huge number.
void cut_off(const fs::path& file, std::uintmax_t bytes) { fs::resize_file(file, fs::file_size(file) - bytes); }

// Pages count from zero here, while SQLite counts from one: page 2 covers bytes 8192 to 12287,
// which SQLite calls page 3. The loop also stops at the end of the file, so the file keeps its
// length.
void overwrite_page(const fs::path& file, std::size_t page) {
  std::string bytes = read_file(file);
  for (std::size_t i = page * 4096; i < (page + 1) * 4096 && i < bytes.size(); ++i) bytes[i] = '\x5A';
  write_file(file, bytes);
}

// The keys a salvage message names after "Lost: ".
std::set<std::string> lost_keys(const std::string& message) {
  std::set<std::string> keys;
  auto start = message.find("Lost: ");
  if (start == std::string::npos) return keys;
  // The list ends at the first period after "Lost: ", so a key with a period in it would be cut
  // short. With "Lost: gem, hp." the period is at 13 and the length is 13 - 0 - 6 = 7, giving
  // "gem, hp".
  std::string list = message.substr(start + 6, message.find('.', start) - start - 6);
  // On "gem, hp" the first comma is at 3, so "gem" goes in and the scan moves to 5. No comma
  // follows, so the end, 7, is used, "hp" goes in, and 9 ends the loop.
  for (std::size_t at = 0; at <= list.size();) {
    std::size_t comma = std::min(list.find(", ", at), list.size());
    keys.insert(list.substr(at, comma - at));
    at = comma + 2;
  }
  return keys;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The function pointer takes lambdas only if they capture nothing.
struct Damage {
  const char* name;
  void (*make)(const fs::path& file);
};

// Positions are worked out from the size of the file when the damage is done. With 12 pages, the
// middle case overwrites index 6 and the last case index 11; index 0, which holds the file header,
// stays whole in both.
const Damage kDamages[] = {
    {"OneByteOffTheEnd", [](const fs::path& file) { cut_off(file, 1); }},
    {"HalfTheLastPageOff", [](const fs::path& file) { cut_off(file, 2048); }},
    {"CutAtAPageBoundary", [](const fs::path& file) { cut_off(file, 3 * 4096); }},
    {"ALeafInTheMiddleOverwritten", [](const fs::path& file) { overwrite_page(file, fs::file_size(file) / 4096 / 2); }},
    {"TheLastPageOverwritten", [](const fs::path& file) { overwrite_page(file, fs::file_size(file) / 4096 - 1); }},
};

// It only carries the parameter. The plain TEST cases that share its name neither derive from it
// nor run once per damage.
class StoreSalvage : public ::testing::TestWithParam<Damage> {};

// The rule for any damage: a written key is either in the new store with its old value or named in
// the message, and not both. Which keys fall on which side is left open, since that depends on how
// SQLite laid out the pages.
TEST_P(StoreSalvage, EveryKeyIsKeptWithItsValueOrReportedLost) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  const Rows written = make_large_store(file);
  GetParam().make(file);

  std::string message;
  // This second open is where the salvage happens; the message it fills in is the only source for
  // the lost keys checked below.
  auto store = engine::open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  ASSERT_NE(message.find("moved aside"), std::string::npos) << message;

  const auto entries = store->entries();
  // Both bounds matter: zero rows would mean nothing was salvaged, and all 300 would mean the
  // damage hit no row and the case proved nothing.
  EXPECT_GT(entries.size(), 0u) << message;
  EXPECT_LT(entries.size(), written.size()) << message;
  for (const auto& entry : entries) {
    // Asserted before the lookup, because at() throws on a key that was never written.
    ASSERT_TRUE(written.contains(entry.key)) << entry.key;
    EXPECT_EQ(store->get_string(entry.key), written.at(entry.key)) << entry.key;
  }
  // A row that cannot be read at all has no key to name, so when the message says there were such
  // rows, a missing key need not be listed.
  const bool some_unreadable = message.find("could not be read at all") != std::string::npos;
  const std::set<std::string> lost = lost_keys(message);
  for (const auto& [key, value] : written) {
    // This holds even with unreadable rows: a key that was copied must not also be reported lost.
    EXPECT_FALSE(store->has_key(key) && lost.contains(key)) << key;
    if (!some_unreadable) {
      EXPECT_TRUE(store->has_key(key) || lost.contains(key)) << key << ": " << message;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, StoreSalvage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& test) { return std::string(test.param.name); });

// The player's case: a byte cut off a small store zeroes the last byte of its one table page, which held
// the gems; SQLite's own integrity check passes.
TEST(StoreSalvage, AByteCutOffNamesTheOneValueItTookAndKeepsTheOthers) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    // The inner block closes the store before the file is cut, so the cut is made on a finished
    // file with no connection open.
    auto store = engine::open_sqlite_store(file, nullptr);
    // The order of the sets counts. SQLite fills a page with rows from its end, so the first one,
    // gem, owns the last byte. 123 fits in one byte and the NULL columns after it take no space,
    // so that byte is the number itself.
    store->set_int("gem", 123);
    store->set_float("hp", 80.5f);
    store->set_string("playername", "Ann");
  }
  cut_off(file, 1);
  // Taken before the store is opened again, to compare with the file that was moved aside.
  const std::string damaged = read_file(file);

  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  EXPECT_NE(message.find("is cut short"), std::string::npos) << message;
  EXPECT_NE(message.find("Lost: gem."), std::string::npos) << message;
  // Here every key can still be read, so the loss must be named exactly and not put down to
  // unreadable rows.
  EXPECT_EQ(message.find("could not be read at all"), std::string::npos) << message;
  EXPECT_FALSE(store->has_key("gem"));
  // 80.5 has an exact binary form, so comparing floats for equality is sound here.
  EXPECT_EQ(store->get_float("hp"), 80.5f);
  EXPECT_EQ(store->get_string("playername"), "Ann");

  // The damaged original must survive byte for byte under a name that starts with
  // prefs.db.damaged-. Its -wal and -shm companions share that start and are passed over.
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    kept = kept || (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
                    read_file(entry.path()) == damaged);
  }
  EXPECT_TRUE(kept);
}

// Commits that a crash left in the log are read with the file they belong to.
TEST(StoreSalvage, ValuesStillInTheLogAreKept) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  Rows written = make_large_store(file);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Closing the last connection normally folds the log into the main file and deletes it. Turning
  // that off leaves the update in prefs.db-wal, as a crash would.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET text_value = 'fresh' WHERE key = 'key0'", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ASSERT_GT(fs::file_size(dir / "prefs.db-wal"), 0u);
  // Only the main file is damaged; the log with the new key0 stays as it was.
  overwrite_page(file, fs::file_size(file) / 4096 - 1);

  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  ASSERT_NE(message.find("moved aside"), std::string::npos) << message;
  // The main file still had 120 letters 'a' for key0, so "fresh" can only have come from the log.
  EXPECT_EQ(store->get_string("key0"), "fresh") << message;
}

}  // namespace

// ---- Whatever the schema around them: every row that reads as a key and a value of a known kind ----

// Runs SQL on a store file with a plain connection, as a person with the sqlite3 shell would.
void run_sql(const fs::path& file, const std::string& sql) {
  // A failed ASSERT returns from this helper alone and the calling test runs on, so a caller that
  // depends on the SQL has to check HasFailure itself.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The text is copied before SQLite's buffer is freed, and the connection is closed before the
  // result is asserted, so a failure leaks neither. Freeing a null error does nothing.
  std::string text = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// A value as one comparable word: "i:7", "f:80.5", "s:Ann".
using Words = std::map<std::string, std::string>;

// The prefix keeps kinds apart: the number 7 gives "i:7" and the text 7 gives "s:7". Floats are
// printed with six decimals, so 80.5 reads "f:80.500000" and smaller differences do not show.
std::string word(const engine::PreferenceStore& store, const engine::PreferenceStore::Entry& entry) {
  switch (entry.kind) {
    case engine::ValueKind::Int: return "i:" + std::to_string(store.get_int(entry.key));
    case engine::ValueKind::Float: return "f:" + std::to_string(store.get_float(entry.key));
    case engine::ValueKind::String: return "s:" + store.get_string(entry.key);
  }
  return "";
}

// Two stores give equal maps only if they agree on the keys, the kinds and the values as word()
// prints them, so one comparison covers a whole store.
Words words_of(const engine::PreferenceStore& store) {
  Words words;
  for (const auto& entry : store.entries()) words[entry.key] = word(store, entry);
  return words;
}

// 76 values of every kind over several pages, folded into the main file; answers what was written.
Words make_mixed_store(const fs::path& file) {
  auto store = engine::open_sqlite_store(file, nullptr);
  {
    engine::PrefsTransaction one_write(*store);
    for (int i = 0; i < 76; ++i) {
      std::string key = test_support::numbered("key", i);
      // The kinds take turns: key3 is the int 21, key4 the float 4.5 and key5 600 letters 'f'.
      // That makes 26 ints, 25 floats and 25 strings.
      switch (i % 3) {
        case 0: store->set_int(key, i * 7); break;
        case 1: store->set_float(key, static_cast<float>(i) + 0.5f); break;
        // 25 strings of 600 bytes fill most of four pages, yet each row is small enough to stay
        // whole on one page, so counting rows by page is exact.
        default: store->set_string(key, std::string(600, static_cast<char>('a' + i % 26))); break;
      }
    }
  }
  // Read back through the store and not built by hand, so the expected words went through the same
  // formatting as the salvaged ones.
  Words written = words_of(*store);
  store.reset();
  return written;
}

// How many rows of the table lie on its pages up to `last_page`, as SQLite itself counts them.
int rows_on_pages_up_to(const fs::path& file, int last_page) {
  // The count comes from dbstat, a virtual table that SQLite offers only when built with it. Page
  // numbers start at 1. total() gives 0 and not NULL when no page matches, and -1 marks a failed
  // query.
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT total(ncell) FROM dbstat WHERE name = 'prefs' AND pageno <= ?1", -1, &query,
                               nullptr),
            SQLITE_OK);
  sqlite3_bind_int(query, 1, last_page);
  int rows = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
  sqlite3_finalize(query);
  sqlite3_close(db);
  return rows;
}

// The division drops a partly filled page at the end: 8292 bytes count as 2 pages.
int page_count(const fs::path& file) { return static_cast<int>(fs::file_size(file) / 4096); }

void cut_to_pages(const fs::path& file, int pages) { fs::resize_file(file, static_cast<std::uintmax_t>(pages) * 4096); }

struct SchemaDamage {
  const char* name;
  void (*make)(const fs::path& file);
};

// Each entry changes the schema or the header and leaves the rows alone, so all of them must be
// salvaged. The one-bit case turns the last byte of the id from 0x53 into 0x57.
const SchemaDamage kSchemaDamages[] = {
    {"ALetterOfTheCreateTableInAnotherCase",
     [](const fs::path& file) {
       // SQLite ignores case in column names, so the table works as before and only the stored
       // text of its definition differs. writable_schema is what lets an UPDATE reach
       // sqlite_schema.
       run_sql(file,
               "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, 'kind TEXT', "
               "'Kind TEXT') WHERE name = 'prefs';");
     }},
    {"TheTableNameInAnotherCase",
     [](const fs::path& file) {
       // The name, the table name and the SQL text change together so that the schema entry still
       // agrees with itself.
       run_sql(file,
               "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET name = 'Prefs', tbl_name = 'Prefs', "
               "sql = replace(sql, 'TABLE prefs', 'TABLE Prefs') WHERE name = 'prefs';");
     }},
    {"UserVersionZero", [](const fs::path& file) { run_sql(file, "PRAGMA user_version = 0;"); }},
    {"ApplicationIdOneBitOff",
     [](const fs::path& file) { run_sql(file, "PRAGMA application_id = " + std::to_string(0x48784253 ^ 4) + ";"); }},
    {"NoApplicationId", [](const fs::path& file) { run_sql(file, "PRAGMA application_id = 0;"); }},
    {"AnExtraIndex", [](const fs::path& file) { run_sql(file, "CREATE INDEX prefs_by_kind ON prefs (kind);"); }},
    {"AnExtraTable", [](const fs::path& file) { run_sql(file, "CREATE TABLE notes (text TEXT);"); }},
    {"AnExtraColumn", [](const fs::path& file) { run_sql(file, "ALTER TABLE prefs ADD COLUMN extra TEXT;"); }},
    {"TheFirstPageOverwritten",
     [](const fs::path& file) {
       // The first page holds the file header and the root of the schema, so SQLite has nothing
       // left that says where the table is. The rows sit on later pages.
       std::string bytes = read_file(file);
       for (std::size_t i = 0; i < 4096; ++i) bytes[i] = '\x5A';
       write_file(file, bytes);
     }},
};

class SchemaSalvage : public ::testing::TestWithParam<SchemaDamage> {};

TEST_P(SchemaSalvage, EveryRowIsCopiedWhateverTheSchemaAroundIt) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  const Words written = make_mixed_store(file);
  GetParam().make(file);
  // Stops here if run_sql failed, since the store would then be undamaged and the checks below
  // would mislead.
  ASSERT_FALSE(HasFailure());

  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  EXPECT_NE(message.find("moved aside"), std::string::npos) << message;
  EXPECT_NE(message.find("the 76 values"), std::string::npos) << message;
  EXPECT_EQ(words_of(*store), written) << message;
}

INSTANTIATE_TEST_SUITE_P(Damages, SchemaSalvage, ::testing::ValuesIn(kSchemaDamages),
                         [](const ::testing::TestParamInfo<SchemaDamage>& test) {
                           return std::string(test.param.name);
                         });

// Every row whose bytes are all still in the file is kept, whichever pages are gone.
TEST(StoreSalvage, ATruncatedStoreKeepsEveryRowOfThePagesThatAreLeft) {
  TempDir dir;
  const fs::path intact = dir / "intact.db";
  const Words written = make_mixed_store(intact);
  const int pages = page_count(intact);
  ASSERT_GE(pages, 6);
  // Checks the measure itself: over the whole file each counted cell must be one row, or the
  // counts for shorter files would mean nothing.
  EXPECT_EQ(rows_on_pages_up_to(intact, pages), 76);
  // From 2, so that the schema page and at least one more are left, and below the full count, so
  // that each cut takes at least one page.
  for (int kept = 2; kept < pages; ++kept) {
    SCOPED_TRACE(test_support::numbered("pages kept: ", kept));
    // Each cut gets its own folder, so files moved aside by one round cannot get mixed up with the
    // next.
    const fs::path file = dir / test_support::numbered("cut", kept) / "prefs.db";
    fs::create_directories(file.parent_path());
    fs::copy_file(intact, file);
    cut_to_pages(file, kept);

    std::string message;
    auto store = engine::open_sqlite_store(file, &message);
    ASSERT_NE(store, nullptr) << message;
    const Words salvaged = words_of(*store);
    // The expected count comes from the intact file, as the cut one can no longer be queried
    // reliably.
    EXPECT_EQ(static_cast<int>(salvaged.size()), rows_on_pages_up_to(intact, kept)) << message;
    for (const auto& [key, value] : salvaged) EXPECT_EQ(value, written.at(key)) << key;
    EXPECT_NE(message.find("could not be read at all"), std::string::npos) << message;
  }
}

// Cut inside a page: the rows wholly before the cut are kept, the one it goes through is named lost.
TEST(StoreSalvage, ACutInsideAPageKeepsTheRowsBeforeItAndNamesTheOneItCuts) {
  TempDir dir;
  const fs::path intact = dir / "intact.db";
  make_mixed_store(intact);
  const int pages = page_count(intact);
  for (int kept = 2; kept < pages; ++kept) {
    // The three depths leave almost nothing of the cut page, about half of it, and all but its
    // last 96 bytes.
    for (std::uintmax_t into : {100u, 2000u, 4000u}) {
      SCOPED_TRACE(test_support::numbered("pages kept: ", kept) + test_support::numbered(" and bytes ", into));
      // The depth is below 10000, so the numbers never clash: 2 pages and 100 bytes give cut20100,
      // 3 pages and 100 bytes give cut30100.
      const fs::path file = dir / test_support::numbered("cut", kept * 10000 + into) / "prefs.db";
      fs::create_directories(file.parent_path());
      fs::copy_file(intact, file);
      fs::resize_file(file, static_cast<std::uintmax_t>(kept) * 4096 + into);

      std::string message;
      auto store = engine::open_sqlite_store(file, &message);
      ASSERT_NE(store, nullptr) << message;
      // The count has a floor and a ceiling: at least the rows of the whole pages, and, with the
      // named losses added, no more than there were up to and including the cut page.
      const int salvaged = static_cast<int>(store->entries().size());
      EXPECT_GE(salvaged, rows_on_pages_up_to(intact, kept)) << message;
      EXPECT_LE(salvaged + static_cast<int>(lost_keys(message).size()), rows_on_pages_up_to(intact, kept + 1))
          << message;
    }
  }
}

// Rows of unknown kinds, or whose value is not of their kind, are not copied; their keys are named.
TEST(StoreSalvage, OnlyRowsOfAKnownKindWithAValueOfThatKindAreCopied) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  Words written = make_mixed_store(file);
  // The checks are switched off so that the bad rows can be inserted at all. Only 'level' has a
  // known kind with its value in the matching column. Setting user_version to 0 is what makes the
  // next open salvage the store.
  run_sql(file,
          "PRAGMA ignore_check_constraints = ON;"
          "INSERT INTO prefs VALUES ('odd', 'blob', 1, NULL, NULL);"
          "INSERT INTO prefs VALUES ('gem', 'int', NULL, NULL, 'lots');"
          "INSERT INTO prefs VALUES ('hp', 'float', NULL, 'full', NULL);"
          "INSERT INTO prefs VALUES ('playername', 'string', 7, NULL, NULL);"
          "INSERT INTO prefs VALUES ('level', 'int', 4, NULL, NULL);"
          "PRAGMA user_version = 0;");
  written["level"] = "i:4";

  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  EXPECT_EQ(words_of(*store), written) << message;
  EXPECT_EQ(lost_keys(message), (std::set<std::string>{"gem", "hp", "odd", "playername"})) << message;
}

// A newer version of the game wrote it: not damage. It is left as it is and the game says why.
TEST(StoreSalvage, AStoreOfANewerSchemaVersionIsNeverMovedAside) {
  // One version just above and one far above; version 0, in contrast, is salvaged.
  for (int version : {2, 1000}) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    make_mixed_store(file);
    run_sql(file, "PRAGMA user_version = " + std::to_string(version) + ";");
    const std::string before = read_file(file);

    std::string message;
    EXPECT_EQ(engine::open_sqlite_store(file, &message), nullptr);
    EXPECT_NE(message.find("newer version of the game"), std::string::npos) << message;
    EXPECT_EQ(message.find("moved aside"), std::string::npos) << message;
    // The game still gets a store to play with, and its status carries the reason. The set and the
    // reset that follow must leave the file on disk byte for byte the same.
    auto store = engine::open_progress_store(file);
    EXPECT_NE(store->status().find("newer version of the game"), std::string::npos) << store->status();
    store->set_int("gem", 1);
    store.reset();

    EXPECT_EQ(read_file(file), before);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    }
  }
}
