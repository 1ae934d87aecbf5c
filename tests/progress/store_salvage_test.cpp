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
  Rows rows;
  auto store = engine::open_sqlite_store(file, nullptr);
  engine::PrefsTransaction one_write(*store);
  for (int i = 0; i < 300; ++i) {
    std::string key = test_support::numbered("key", i);
    rows[key] = std::string(120, static_cast<char>('a' + i % 26));
    store->set_string(key, rows[key]);
  }
  return rows;
}

void cut_off(const fs::path& file, std::uintmax_t bytes) { fs::resize_file(file, fs::file_size(file) - bytes); }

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
  std::string list = message.substr(start + 6, message.find('.', start) - start - 6);
  for (std::size_t at = 0; at <= list.size();) {
    std::size_t comma = std::min(list.find(", ", at), list.size());
    keys.insert(list.substr(at, comma - at));
    at = comma + 2;
  }
  return keys;
}

struct Damage {
  const char* name;
  void (*make)(const fs::path& file);
};

const Damage kDamages[] = {
    {"OneByteOffTheEnd", [](const fs::path& file) { cut_off(file, 1); }},
    {"HalfTheLastPageOff", [](const fs::path& file) { cut_off(file, 2048); }},
    {"CutAtAPageBoundary", [](const fs::path& file) { cut_off(file, 3 * 4096); }},
    {"ALeafInTheMiddleOverwritten", [](const fs::path& file) { overwrite_page(file, fs::file_size(file) / 4096 / 2); }},
    {"TheLastPageOverwritten", [](const fs::path& file) { overwrite_page(file, fs::file_size(file) / 4096 - 1); }},
};

class StoreSalvage : public ::testing::TestWithParam<Damage> {};

TEST_P(StoreSalvage, EveryKeyIsKeptWithItsValueOrReportedLost) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  const Rows written = make_large_store(file);
  GetParam().make(file);

  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  ASSERT_NE(message.find("moved aside"), std::string::npos) << message;

  const auto entries = store->entries();
  EXPECT_GT(entries.size(), 0u) << message;
  EXPECT_LT(entries.size(), written.size()) << message;
  for (const auto& entry : entries) {
    ASSERT_TRUE(written.contains(entry.key)) << entry.key;
    EXPECT_EQ(store->get_string(entry.key), written.at(entry.key)) << entry.key;
  }
  const bool some_unreadable = message.find("could not be read at all") != std::string::npos;
  const std::set<std::string> lost = lost_keys(message);
  for (const auto& [key, value] : written) {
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
    auto store = engine::open_sqlite_store(file, nullptr);
    store->set_int("gem", 123);
    store->set_float("hp", 80.5f);
    store->set_string("playername", "Ann");
  }
  cut_off(file, 1);
  const std::string damaged = read_file(file);

  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  EXPECT_NE(message.find("is cut short"), std::string::npos) << message;
  EXPECT_NE(message.find("Lost: gem."), std::string::npos) << message;
  EXPECT_EQ(message.find("could not be read at all"), std::string::npos) << message;
  EXPECT_FALSE(store->has_key("gem"));
  EXPECT_EQ(store->get_float("hp"), 80.5f);
  EXPECT_EQ(store->get_string("playername"), "Ann");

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
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET text_value = 'fresh' WHERE key = 'key0'", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ASSERT_GT(fs::file_size(dir / "prefs.db-wal"), 0u);
  overwrite_page(file, fs::file_size(file) / 4096 - 1);

  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  ASSERT_NE(message.find("moved aside"), std::string::npos) << message;
  EXPECT_EQ(store->get_string("key0"), "fresh") << message;
}

}  // namespace
