// A salvage killed at any of its writes: the next start finds either the damaged store still in place and
// salvages it, or the interrupted salvage and finishes it. Never defaults in silence.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_preference_store.h"
#include "stored_value.h"
#include "write_kill.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The files of a store folder by name, with their bytes.
using Folder = std::map<std::string, std::string>;

Folder folder_of(const fs::path& dir) {
  Folder files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = read_file(entry.path());
  }
  return files;
}

void lay_out(const fs::path& dir, const Folder& files) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& [name, bytes] : files) write_file(dir / name, bytes);
}

// A store of 60 values over several pages, as the game leaves it after `damage`.
struct Damage {
  const char* name;
  void (*make)(const fs::path& dir);
};

void fill_store(const fs::path& file) {
  auto store = engine::open_sqlite_store(file, nullptr);
  engine::PrefsTransaction one_write(*store);
  for (int i = 0; i < 60; ++i) {
    std::string key = "key" + std::to_string(i);
    if (i % 2) {
      store->set_string(key, std::string(300, static_cast<char>('a' + i % 26)));
    } else {
      store->set_int(key, i * 11);
    }
  }
}

void run_sql(const fs::path& file, const char* sql, bool leave_log = false) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  if (leave_log) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

const Damage kDamages[] = {
    {"CutShort",
     [](const fs::path& dir) {
       fill_store(dir / "prefs.db");
       fs::resize_file(dir / "prefs.db", fs::file_size(dir / "prefs.db") - 4096);
     }},
    // A crash of the game left its last commit in the log, which must be read with the file.
    {"AnotherLayoutWithItsLog",
     [](const fs::path& dir) {
       fill_store(dir / "prefs.db");
       run_sql(dir / "prefs.db", "PRAGMA user_version = 0");
       run_sql(dir / "prefs.db", "UPDATE prefs SET int_value = 1 WHERE key = 'key0'", true);
     }},
};

// The keys whose values differ between two images, for a message of reasonable length.
std::string differences(const torture::StoreImage& got, const torture::StoreImage& wanted) {
  std::string keys;
  for (const auto& [key, word] : wanted) {
    auto found = got.find(key);
    if (found == got.end() || found->second != word) keys += " " + key;
  }
  for (const auto& [key, word] : got) {
    if (!wanted.contains(key)) keys += " +" + key;
  }
  return std::to_string(got.size()) + " values where " + std::to_string(wanted.size()) +
         " were salvaged; differ:" + keys;
}

// The bytes of the damaged store file, wherever the folder holds them now.
bool damaged_bytes_kept(const Folder& now, const std::string& damaged) {
  for (const auto& [name, bytes] : now) {
    if ((name == "prefs.db" || name.starts_with("prefs.db.damaged-")) && bytes == damaged) return true;
  }
  return false;
}

class SalvageKill : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    // In memory where there is a RAM disk: a salvage syncs at every step, and this one runs a hundred.
    std::error_code ignored;
    const fs::path temp = fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (temp / "hb-salvage-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    fs::create_directories(base_ / "made");
    GetParam().make(base_ / "made");
    damaged_ = folder_of(base_ / "made");
    fs::create_directories(base_ / "tmp");
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path store_dir() const { return base_ / "store"; }
  fs::path file() const { return store_dir() / "prefs.db"; }

  // The game's start in a child process, killed at its `kill_at`th write.
  torture::TracedRun start_killed_at(int kill_at) {
    lay_out(store_dir(), damaged_);
    const fs::path scratch = base_ / "tmp";
    const fs::path store_file = file();
    return torture::run_until_write(kill_at, [&] {
      // Scratch files of a killed start stay in the test's folder.
      ::setenv("TMPDIR", scratch.c_str(), 1);
      std::string message;
      if (!engine::open_sqlite_store(store_file, &message)) ::_exit(4);
    });
  }

  fs::path base_;
  Folder damaged_;
};

TEST_P(SalvageKill, EveryWriteOfASalvageIsSafeToBeKilledAt) {
  torture::TracedRun whole = start_killed_at(0);
  if (!whole.traced) GTEST_SKIP() << "this system does not let a test trace its child: " << whole.problem;
  ASSERT_TRUE(whole.finished) << whole.problem;
  ASSERT_GT(whole.writes, 5);
  std::string message;
  auto salvaged_store = engine::open_sqlite_store(file(), &message);
  ASSERT_NE(salvaged_store, nullptr) << message;
  const torture::StoreImage salvaged = torture::image_of(*salvaged_store);
  salvaged_store.reset();
  ASSERT_GT(salvaged.size(), 20u);
  const std::string damaged_file = damaged_.at("prefs.db");

  for (int kill_at = 1; kill_at <= whole.writes; ++kill_at) {
    SCOPED_TRACE("killed before write " + std::to_string(kill_at) + " of " + std::to_string(whole.writes));
    torture::TracedRun run = start_killed_at(kill_at);
    ASSERT_TRUE(run.killed) << run.problem;
    EXPECT_TRUE(damaged_bytes_kept(folder_of(store_dir()), damaged_file));

    std::string next_message;
    auto next = engine::open_sqlite_store(file(), &next_message);
    ASSERT_NE(next, nullptr) << next_message;
    const torture::StoreImage found = torture::image_of(*next);
    EXPECT_TRUE(found == salvaged) << differences(found, salvaged) << "\n" << next_message;
    next.reset();

    // One copy of the damaged store, and nothing of the interrupted salvage left over.
    int copies = 0;
    for (const auto& [name, bytes] : folder_of(store_dir())) {
      copies += name.starts_with("prefs.db.damaged-") && bytes == damaged_file;
      EXPECT_TRUE(name == "prefs.db" || (name.starts_with("prefs.db.damaged-") && name.find(".fresh") == name.npos))
          << name;
    }
    EXPECT_EQ(copies, 1);
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, SalvageKill, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& test) { return std::string(test.param.name); });

}  // namespace
