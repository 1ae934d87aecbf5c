// The store's troubles as a player meets them through hexbastion-sim: what it says, what it plays with,
// and what it leaves in the store folder.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "progress/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct SimRun {
  // The code stays -1 if no pipe could be made, and is also -1 when the child was ended by a
  // signal, so it cannot be taken for a real exit code.
  int code = -1;
  std::string out;  // standard output and standard error
};

// Runs the sim with `args` (shell words) in a child process, as an ordinary user if asked.
SimRun sim(const std::string& args, bool ordinary_user = false) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  // Flushed before the fork, because the child inherits whatever is still in the buffers and could
  // print it a second time.
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    ::dup2(fds[1], 1);
    ::dup2(fds[1], 2);
    ::close(fds[0]);
    // _Exit leaves without running the test program's exit handlers or flushing its streams in the
    // child. 126 marks a failed change of user.
    if (ordinary_user && !test_support::become_ordinary_user()) std::_Exit(126);
    // The shell splits the words and strips the quotes, so a path with a space in it would fall
    // apart into two arguments.
    std::string command = std::string(HB_SIM_PATH) + " " + args;
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // Reached only if the shell could not be started, since a successful execl does not return.
    std::_Exit(127);
  }
  ::close(fds[1]);
  SimRun run;
  char chunk[4096];
  // The output is read to its end before the child is waited for; a child that filled the pipe
  // would otherwise block for good. The end comes only because the parent has closed its own copy
  // of the writing side.
  for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;) {
    run.out.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

int occurrences(const std::string& text, const std::string& words) {
  int count = 0;
  // The search moves on by one character, so overlapping matches count too: "aa" occurs twice in
  // "aaa".
  for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++count;
  return count;
}

// A store folder the ordinary user owns, holding gem 123 and hp 80.5, with a script beside it.
class SimStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first run of the sim creates the store. gem is set before hp, which decides whose row
    // lies at the end of the file.
    ASSERT_EQ(sim(data() + " --set gem=123 --set hp=80.5").code, 0);
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // Only root may give files away. Without root, the files already belong to the user who runs
    // the tests, and nothing needs changing.
    if (::geteuid() == 0) {
      for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
        ASSERT_EQ(::chown(entry.path().c_str(), test_support::kOrdinaryUser, test_support::kOrdinaryGroup), 0);
      }
      // The recursive walk visits what is in the folder but not the folder itself.
      ASSERT_EQ(::chown(dir_.path().c_str(), test_support::kOrdinaryUser, test_support::kOrdinaryGroup), 0);
    }
  }
  void TearDown() override {
    // Access comes back first, so the folder can be deleted even if a test stopped while it was
    // read-only.
    fs::permissions(dir_.path(), fs::perms::owner_all);
    // Closing the connection also rolls back the transaction that held the lock.
    if (other_program_) sqlite3_close(other_program_);
  }

  std::string data() const { return "--data-dir " + dir_.path().string(); }
  fs::path file() const { return dir_ / "prefs.db"; }
  std::string script(const std::string& text) {
    fs::path path = dir_ / "script.json";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before a sim can read it. A second call in the same test replaces the script.
    std::ofstream(path) << text;
    return " --script " + path.string();
  }
  void lock_for_writing() {
    ASSERT_EQ(sqlite3_open(file().c_str(), &other_program_), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without any write. The connection is kept in
    // the fixture, so the lock lasts until TearDown.
    ASSERT_EQ(sqlite3_exec(other_program_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  bool anything_moved_aside() const {
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
  }

  test_support::TempDir dir_;
  sqlite3* other_program_ = nullptr;
};

// A set and a script's set that cannot be saved still hold for the run, and the run says so once.
const char* kPlayOnScript = R"([{"set": {"prefs.tmpgem": 9}}, {"expect": {"prefs.gem": 5, "prefs.tmpgem": 9}},
                               {"set": {"prefs.tmpgem": 10}}, {"expect": {"prefs.tmpgem": 10}}])";

TEST_F(SimStore, AReadOnlyStoreFilePlaysOnAndSaysOnceThatProgressIsNotSaved) {
  // The sim has to run as the ordinary user here, because root can write to a file whatever its
  // permission bits say.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  SimRun run = sim(data() + " --set gem=5" + script(kPlayOnScript), true);
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(occurrences(run.out, "Progress is not being saved"), 1) << run.out;
  EXPECT_NE(run.out.find("prefs.db is read-only"), std::string::npos) << run.out;
  // With writing allowed again, a new run must still find 123: the 5 held for the earlier run only
  // and did not reach the file.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(sim(data() + " --dump prefs").out.find("\"gem\": 123"), std::string::npos);
}

TEST_F(SimStore, AStoreLockedByAnotherProgramIsWaitedForThenPlaysOnAndSaysSoOnce) {
  // SQLite's lock binds every user, so this run needs no change of user.
  lock_for_writing();
  SimRun run = sim(data() + " --set gem=5" + script(kPlayOnScript));
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(occurrences(run.out, "Progress is not being saved"), 1) << run.out;
  EXPECT_NE(run.out.find("in use by another program"), std::string::npos) << run.out;
}

// put makes the trouble before the run and undo takes it away again, so the same store can be
// checked afterwards.
struct Surroundings {
  const char* name;
  void (*put)(const fs::path& dir);
  void (*undo)(const fs::path& dir);
  bool ordinary_user;
  const char* words;
  int gem;  // what the run plays with: the stored 123 where the file can still be read
};

// 123 means that the store was still read, as with the folder in place of the -shm file. 50 is the
// amount the game falls back on when it gets no stored gem.
const Surroundings kSurroundings[] = {
    {"WalIsAFolder", [](const fs::path& d) { fs::create_directory(d / "prefs.db-wal"); },
     [](const fs::path& d) { fs::remove(d / "prefs.db-wal"); }, false, "prefs.db-wal is not a regular file", 50},
    {"ShmIsAFolder", [](const fs::path& d) { fs::create_directory(d / "prefs.db-shm"); },
     [](const fs::path& d) { fs::remove(d / "prefs.db-shm"); }, false, "prefs.db-shm is not a regular file", 123},
    {"ReadOnlyFolder", [](const fs::path& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); },
     [](const fs::path& d) { fs::permissions(d, fs::perms::owner_all); }, true, "its folder is read-only", 50},
};

class SimStoreSurroundings : public SimStore, public ::testing::WithParamInterface<Surroundings> {};

// Trouble around a sound store is said as it is; the store is never moved aside.
TEST_P(SimStoreSurroundings, AreReportedAsTheyAreAndTheSoundStoreIsKept) {
  const std::string before = test_support::read_file(file());
  GetParam().put(dir_.path());
  std::string expect = R"([{"expect": {"prefs.gem": )" + std::to_string(GetParam().gem) + "}}]";
  SimRun run = sim(data() + script(expect), GetParam().ordinary_user);
  // Undone before the checks, so that the folder can be listed and the last sim meets the store
  // without the trouble.
  GetParam().undo(dir_.path());
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find(GetParam().words), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("readable database"), std::string::npos) << run.out;
  EXPECT_FALSE(anything_moved_aside());
  // Neither the trouble nor the run may change a byte of the store file.
  EXPECT_EQ(test_support::read_file(file()), before);
  EXPECT_NE(sim(data() + " --dump prefs").out.find("\"gem\": 123"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Troubles, SimStoreSurroundings, ::testing::ValuesIn(kSurroundings),
                         [](const ::testing::TestParamInfo<Surroundings>& test) {
                           return std::string(test.param.name);
                         });

TEST_F(SimStore, AByteCutOffTheStoreLosesOnlyTheGemsAndSaysSo) {
  // The last byte belongs to the gem row, which was stored first. So gem falls back to 50, while
  // hp keeps its 80.5.
  fs::resize_file(file(), fs::file_size(file()) - 1);
  SimRun run = sim(data() + " --dump prefs");
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("Lost: gem."), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"gem\": 50"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"hp\": 80.5"), std::string::npos) << run.out;
  EXPECT_TRUE(anything_moved_aside());
}

// Each case fills in one of the two, sql or set, and leaves the other null; the test skips the
// null one.
struct BadHealth {
  const char* name;
  const char* sql;  // run on the store before the battle
  const char* set;  // or a --set
};

// 9e999 is beyond the range of a double, so SQLite stores it as infinity. Below zero, missing,
// infinite and zero must all be turned down.
const BadHealth kBadHealth[] = {
    {"SetBelowZero", nullptr, "hp=-1.0"},
    {"StoredAsNull", "UPDATE prefs SET real_value = NULL WHERE key = 'hp'", nullptr},
    {"StoredInfinite", "UPDATE prefs SET real_value = 9e999 WHERE key = 'hp'", nullptr},
    {"StoredAtZero", "UPDATE prefs SET real_value = 0 WHERE key = 'hp'", nullptr},
};

class SimBadHealth : public SimStore, public ::testing::WithParamInterface<BadHealth> {};

TEST_P(SimBadHealth, TheBattleStartsAtTheDefaultHealthAndALineSaysWhy) {
  if (GetParam().sql) {
    // The connection is closed before the sim starts, so the edit is committed and no lock is left
    // in its way.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, GetParam().sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  std::string set = GetParam().set ? std::string(" --set ") + GetParam().set : "";
  // The store held 80.5 at first, so 75 in both the battle and its label can only be the default
  // and not a leftover.
  SimRun run = sim(data() + set + " --scene 1" + script(R"([{"advance": 0.5},
      {"expect": {"/Battle#starter.basehp": 75.0, "/Main Camera/Canvas/BaseHealth/Label#Text.text": "75"}}])"));
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(occurrences(run.out, "The stored hp is"), 1) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Values, SimBadHealth, ::testing::ValuesIn(kBadHealth),
                         [](const ::testing::TestParamInfo<BadHealth>& test) { return std::string(test.param.name); });

// Written by hand: --set refuses a string for an int key.
TEST_F(SimStore, GemsStoredAsAStringAreToldOnce) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(db, "UPDATE prefs SET kind = 'string', int_value = NULL, text_value = 'lots' WHERE key = 'gem'",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  // Two dumps in one run ask for gem twice, which is what puts "once" to the test.
  SimRun run = sim(data() + " --dump prefs --dump prefs");
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(occurrences(run.out, "The stored gem is a string where the game keeps a whole number"), 1) << run.out;
  EXPECT_NE(run.out.find("\"gem\": 50"), std::string::npos) << run.out;
}

}  // namespace
