// A sound store that cannot be used where it lies (a lock, permissions, a side file that is not a file)
// is never taken for a damaged one: it is left as it is, the game plays on with what it holds, says once
// that progress is not being saved and why, and saves again once the obstacle is gone.
#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "progress/full_disk.h"
#include "progress/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TempDir;

// A store folder as a case finds it, and whatever a case holds open in it.
struct Scene {
  fs::path dir;
  sqlite3* other_program = nullptr;

  fs::path file() const { return dir / "prefs.db"; }
  fs::path companion(const char* suffix) const { return dir / (std::string("prefs.db") + suffix); }
  void open_other_program(const char* sql) {
    ASSERT_EQ(sqlite3_open(file().c_str(), &other_program), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other_program, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  void close_other_program() {
    sqlite3_exec(other_program, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other_program);
    other_program = nullptr;
  }
};

struct Obstacle {
  const char* name;
  void (*put)(Scene&);
  void (*lift)(Scene&);
  const char* words;  // what the game says stands in the way
};

void make_store(const fs::path& file) {
  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  store->set_int("gem", 123);
  store->set_int("tmpgem", 30);
  store->set_string("playername", "Ann");
}

bool anything_moved_aside(const fs::path& dir) {
  return std::any_of(fs::directory_iterator(dir), fs::directory_iterator(), [](const fs::directory_entry& entry) {
    return entry.path().filename().string().find(".damaged-") != std::string::npos;
  });
}

int notices_containing(const engine::PreferenceStore& store, const std::string& words) {
  const auto& given = store.notices().given();
  return static_cast<int>(std::count_if(
      given.begin(), given.end(), [&](const std::string& notice) { return notice.find(words) != std::string::npos; }));
}

// The menu's credit of the waiting gems, whole or not at all.
void credit_gems(engine::PreferenceStore& store) {
  engine::PrefsTransaction credit(store);
  store.set_int("gem", store.get_int("gem") + store.get_int("tmpgem"));
  store.set_int("tmpgem", 0);
}

// One disk for the whole process: SQLite's default file system stays the same from its first use on.
test_support::FullDisk& disk() {
  static test_support::FullDisk full_disk;
  return full_disk;
}

// Runs `check` on a store folder behind `obstacle`, as an ordinary user so that permissions hold.
template <typename Check>
void behind(const Obstacle& obstacle, Check check) {
  test_support::as_ordinary_user([&] {
    TempDir dir;
    Scene scene{dir.path()};
    make_store(scene.file());
    obstacle.put(scene);
    if (!::testing::Test::HasFailure()) check(scene);
    // The folder must be removable again, whatever the check left behind.
    obstacle.lift(scene);
  });
}

// ---- Sound and readable, but not writable: the store opens on the file and holds what it cannot write ----

const Obstacle kUnwritable[] = {
    {"WriteLockedByAnotherProgram", [](Scene& s) { s.open_other_program("BEGIN IMMEDIATE;"); },
     [](Scene& s) { s.close_other_program(); }, "in use by another program"},
    {"ReadOnlyFile", [](Scene& s) { fs::permissions(s.file(), fs::perms::owner_read | fs::perms::group_read); },
     // SQLite gives the side files it makes the mode of the file, so the player makes those writable too.
     [](Scene& s) {
       for (const char* suffix : {"", "-wal", "-shm"}) {
         fs::path file = s.companion(suffix);
         if (fs::exists(file)) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
       }
     },
     "prefs.db is read-only"},
    {"ShmIsAFolder", [](Scene& s) { fs::create_directory(s.companion("-shm")); },
     [](Scene& s) { fs::remove(s.companion("-shm")); }, "prefs.db-shm is not a regular file"},
};

class UnwritableStore : public ::testing::TestWithParam<Obstacle> {};

TEST_P(UnwritableStore, PlaysOnWithTheValuesItHoldsAndSaysSoOnce) {
  behind(GetParam(), [](Scene& scene) {
    const std::string before = read_file(scene.file());
    std::string message;
    auto store = engine::open_sqlite_store(scene.file(), &message);
    ASSERT_NE(store, nullptr) << message;
    EXPECT_EQ(message, "");
    EXPECT_NE(store->status().find(GetParam().words), std::string::npos) << store->status();
    EXPECT_EQ(store->get_int("gem"), 123);

    store->set_int("gem", 7);
    store->set_string("playername", "Bo");
    credit_gems(*store);
    EXPECT_EQ(store->get_int("gem"), 37);
    EXPECT_EQ(store->get_int("tmpgem"), 0);
    EXPECT_EQ(store->get_string("playername"), "Bo");
    EXPECT_TRUE(store->has_key("gem"));
    EXPECT_EQ(store->entries().size(), 3u);
    EXPECT_EQ(notices_containing(*store, "Progress is not being saved"), 1);
    EXPECT_NE(store->notices().given().at(0).find(scene.file().string()), std::string::npos);
    store.reset();

    EXPECT_FALSE(anything_moved_aside(scene.dir));
    EXPECT_EQ(read_file(scene.file()), before);
  });
}

TEST_P(UnwritableStore, WhatItHeldReachesTheFileWithTheFirstSaveAfterTheObstacleIsGone) {
  behind(GetParam(), [](Scene& scene) {
    auto store = engine::open_sqlite_store(scene.file(), nullptr);
    ASSERT_NE(store, nullptr);
    store->set_int("gem", 7);
    credit_gems(*store);
    GetParam().lift(scene);
    store->set_int("level", 3);
    EXPECT_EQ(store->status(), "");
    EXPECT_EQ(notices_containing(*store, "saved again"), 1);
    store.reset();

    std::string message;
    auto restarted = engine::open_sqlite_store(scene.file(), &message);
    ASSERT_NE(restarted, nullptr) << message;
    EXPECT_EQ(restarted->status(), "");
    EXPECT_EQ(restarted->get_int("gem"), 37);
    EXPECT_EQ(restarted->get_int("tmpgem"), 0);
    EXPECT_EQ(restarted->get_int("level"), 3);
    EXPECT_EQ(restarted->get_string("playername"), "Ann");
  });
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UnwritableStore, ::testing::ValuesIn(kUnwritable),
                         [](const ::testing::TestParamInfo<Obstacle>& test) { return std::string(test.param.name); });

// The usual lock: another program writes while the game plays. The first save waits for it a while.
TEST(UnwritableStore, ALockTakenDuringPlayHoldsTheSavesUntilItIsReleased) {
  TempDir dir;
  Scene scene{dir.path()};
  make_store(scene.file());
  auto store = engine::open_sqlite_store(scene.file(), nullptr);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->status(), "");
  scene.open_other_program("BEGIN IMMEDIATE;");
  credit_gems(*store);
  store->set_int("level", 2);
  store->set_int("level", 3);
  EXPECT_NE(store->status().find("in use by another program"), std::string::npos) << store->status();
  EXPECT_EQ(notices_containing(*store, "Progress is not being saved"), 1);
  EXPECT_EQ(store->get_int("gem"), 153);
  EXPECT_EQ(store->get_int("level"), 3);

  scene.close_other_program();
  store->flush();
  EXPECT_EQ(store->status(), "");
  store.reset();
  auto restarted = engine::open_sqlite_store(scene.file(), nullptr);
  ASSERT_NE(restarted, nullptr);
  EXPECT_EQ(restarted->get_int("gem"), 153);
  EXPECT_EQ(restarted->get_int("tmpgem"), 0);
  EXPECT_EQ(restarted->get_int("level"), 3);
}

// A disk that fills up during play: nothing tells it at the start, the first save that fails does.
TEST(UnwritableStore, AFullDiskHoldsTheSavesUntilThereIsRoomAgain) {
  disk().empty();
  TempDir dir;
  Scene scene{dir.path()};
  make_store(scene.file());
  auto store = engine::open_sqlite_store(scene.file(), nullptr);
  ASSERT_NE(store, nullptr);
  disk().fill();
  credit_gems(*store);
  store->set_int("level", 2);
  EXPECT_NE(store->status().find("the disk is full"), std::string::npos) << store->status();
  EXPECT_EQ(notices_containing(*store, "Progress is not being saved"), 1);
  disk().empty();
  store->set_int("level", 3);
  EXPECT_EQ(store->status(), "");
  store.reset();
  auto restarted = engine::open_sqlite_store(scene.file(), nullptr);
  ASSERT_NE(restarted, nullptr);
  EXPECT_EQ(restarted->get_int("gem"), 153);
  EXPECT_EQ(restarted->get_int("tmpgem"), 0);
  EXPECT_EQ(restarted->get_int("level"), 3);
}

// ---- Out of reach: the file cannot even be read, so it is left alone and the game plays in memory ----

const Obstacle kOutOfReach[] = {
    {"LockedExclusivelyByAnotherProgram",
     [](Scene& s) { s.open_other_program("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"); },
     [](Scene& s) { s.close_other_program(); }, "in use by another program"},
    {"WalIsAFolder", [](Scene& s) { fs::create_directory(s.companion("-wal")); },
     [](Scene& s) { fs::remove(s.companion("-wal")); }, "prefs.db-wal is not a regular file"},
    {"ReadOnlyFolder", [](Scene& s) { fs::permissions(s.dir, fs::perms::owner_read | fs::perms::owner_exec); },
     [](Scene& s) { fs::permissions(s.dir, fs::perms::owner_all); }, "its folder is read-only"},
    {"ReadOnlyFolderWithoutAStore",
     [](Scene& s) {
       fs::remove(s.file());
       fs::permissions(s.dir, fs::perms::owner_read | fs::perms::owner_exec);
     },
     [](Scene& s) { fs::permissions(s.dir, fs::perms::owner_all); }, "its folder is read-only"},
    {"UnreadableFile", [](Scene& s) { fs::permissions(s.file(), fs::perms::none); },
     [](Scene& s) { fs::permissions(s.file(), fs::perms::owner_read | fs::perms::owner_write); },
     "prefs.db cannot be read"},
    {"FullDiskWithoutAStore",
     [](Scene& s) {
       fs::remove(s.file());
       disk().fill();
     },
     [](Scene&) { disk().empty(); }, "the disk is full"},
};

class StoreOutOfReach : public ::testing::TestWithParam<Obstacle> {};

TEST_P(StoreOutOfReach, IsLeftAsItIsAndTheGamePlaysInMemoryAndSaysWhy) {
  behind(GetParam(), [](Scene& scene) {
    const bool existed = fs::exists(scene.file());
    const std::string before = read_file(scene.file());
    std::string message;
    EXPECT_EQ(engine::open_sqlite_store(scene.file(), &message), nullptr);
    EXPECT_NE(message.find(GetParam().words), std::string::npos) << message;
    EXPECT_NE(message.find("plays from defaults"), std::string::npos) << message;
    EXPECT_EQ(message.find("readable database"), std::string::npos) << message;
    // Only what stands in the way is named: an unreadable file is not a read-only one.
    if (std::string(GetParam().words).find("read-only") == std::string::npos) {
      EXPECT_EQ(message.find("read-only"), std::string::npos) << message;
    }

    std::unique_ptr<engine::PreferenceStore> store = engine::open_progress_store(scene.file());
    EXPECT_TRUE(store->status().starts_with("Progress is not being saved: ")) << store->status();
    EXPECT_NE(store->status().find(GetParam().words), std::string::npos) << store->status();
    ASSERT_EQ(store->notices().given().size(), 1u);
    EXPECT_EQ(store->notices().given()[0], message);
    store->set_int("gem", 7);
    EXPECT_EQ(store->get_int("gem"), 7);
    store.reset();

    EXPECT_FALSE(anything_moved_aside(scene.dir));
    EXPECT_EQ(fs::exists(scene.file()), existed);
    EXPECT_EQ(read_file(scene.file()), before);
  });
}

// Every later write tries the file again. Once it can be used, what it holds is kept, and of what the
// run played from defaults, the values of keys it did not hold are added: the run is not lost, and
// neither is the progress the file held.
TEST_P(StoreOutOfReach, IsTriedAgainAtEveryWriteAndKeepsTheRunOnceTheObstacleIsGone) {
  behind(GetParam(), [](Scene& scene) {
    const bool existed = fs::exists(scene.file());
    std::unique_ptr<engine::PreferenceStore> store = engine::open_progress_store(scene.file());
    EXPECT_NE(store->notices().given().at(0).find("tries again"), std::string::npos) << store->notices().given()[0];
    store->set_int("gem", 7);
    credit_gems(*store);
    store->set_int("level", 2);
    EXPECT_EQ(store->get_int("gem"), 7);
    EXPECT_NE(store->status(), "");

    GetParam().lift(scene);
    store->set_int("level", 3);
    EXPECT_EQ(store->status(), "");
    EXPECT_EQ(notices_containing(*store, "saved again"), 1);
    EXPECT_EQ(store->get_int("gem"), existed ? 123 : 7);
    EXPECT_EQ(store->get_int("level"), 3);
    store->set_float("hp", 80.5f);
    store.reset();

    std::string message;
    auto restarted = engine::open_sqlite_store(scene.file(), &message);
    ASSERT_NE(restarted, nullptr) << message;
    EXPECT_EQ(message, "");
    EXPECT_EQ(restarted->get_int("gem"), existed ? 123 : 7);
    EXPECT_EQ(restarted->get_int("tmpgem"), existed ? 30 : 0);
    EXPECT_EQ(restarted->get_string("playername", "-"), existed ? "Ann" : "-");
    EXPECT_EQ(restarted->get_int("level"), 3);
    EXPECT_EQ(restarted->get_float("hp"), 80.5f);
  });
}

// A flush (the game's explicit saves, and its exit) is a write like any other.
TEST(StoreOutOfReach, AFlushTriesTheFileAgainToo) {
  test_support::as_ordinary_user([] {
    TempDir dir;
    Scene scene{dir.path()};
    fs::permissions(scene.dir, fs::perms::owner_read | fs::perms::owner_exec);
    std::unique_ptr<engine::PreferenceStore> store = engine::open_progress_store(scene.file());
    store->set_int("level", 4);
    fs::permissions(scene.dir, fs::perms::owner_all);
    store->flush();
    EXPECT_EQ(store->status(), "");
    store.reset();
    auto restarted = engine::open_sqlite_store(scene.file(), nullptr);
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(restarted->get_int("level"), 4);
  });
}

INSTANTIATE_TEST_SUITE_P(Obstacles, StoreOutOfReach, ::testing::ValuesIn(kOutOfReach),
                         [](const ::testing::TestParamInfo<Obstacle>& test) { return std::string(test.param.name); });

}  // namespace
