// The SQLite store across restarts, crashes and damaged files.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "progress/level_loader.h"
#include "support/numbered.h"
#include "support/temp_dir.h"

using progress::LevelLoader;

// Exercises the SQLite store on real files: what survives a killed writer, what a flush or an
// orderly close does to the log, and how damaged, foreign, locked or unreachable files are
// handled. For the kill tests the program starts itself again with two environment variables set;
// that copy writes to the store and reports over a pipe, so the parent knows which values must be
// there after the kill. The damage tests put a bad file in place, open a store on it and compare
// what was moved aside with the bytes written before. Helpers for companion names and file sizes
// serve both groups.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::open_sqlite_store;
using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;

// ---- The writer child: this same test program, started again with these variables set. ----

constexpr const char* kChildMode = "HB_PREFS_WRITER_MODE";
// A process turns into a writer only when both variables are set, so one stray variable does not
// divert a normal test run.
constexpr const char* kChildFile = "HB_PREFS_WRITER_FILE";
// Parent and child agree on this number in advance: the parent places the pipe's write end there,
// so no descriptor has to be passed along.
constexpr int kChildReportFd = 100;

// Writes straight to the descriptor without a buffer, so once this returns the line is in the pipe
// and a SIGKILL cannot take it back. A failed or short write ends the child, which the parent
// notices as the end of the pipe.
void report(const std::string& line) {
  std::string text = line + "\n";
  if (::write(kChildReportFd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(3);
}

// Must not return, or the child would go on into main(). "values" reports once after its four
// sets, while "stream" reports every number as soon as it is stored. An open that fails or has
// anything to say ends the child with code 2 before any report.
[[noreturn]] void run_writer_child(const std::string& mode, const fs::path& file) {
  // Never outlive a parent that failed to kill us.
  ::alarm(60);
  std::string message;
  auto store = open_sqlite_store(file, &message);
  if (!store || !message.empty()) std::_Exit(2);
  if (mode == "values") {
    store->set_int("gem", 1234);
    store->set_float("hp", 80.5f);
    store->set_string("playername", "Kill -9");
    store->set_int("gem", 1235);  // a replaced value must stay replaced
    report("set");
  } else if (mode == "stream") {
    for (int i = 1; i <= 1000000; ++i) {
      // "counter" last, so that every "k" up to it was set before it.
      store->set_int(test_support::numbered("k", i), i);
      store->set_int("counter", i);
      // Reported only after both sets have returned, so the number is a lower bound: a kill
      // between the set and the report leaves the stored counter one ahead of it.
      report(std::to_string(i));
    }
  }
  // Wait to be killed, store still open: nothing is closed or checkpointed.
  for (;;) ::pause();
}

// Runs before main(), so a child never reaches the test runner.
const bool child_checked = [] {
  // The names are constexpr, so they are ready during static initialisation, whatever order the
  // other globals are built in.
  const char* mode = std::getenv(kChildMode);
  const char* file = std::getenv(kChildFile);
  if (mode && file) run_writer_child(mode, file);
  return true;
}();

// Owns one child process and the read end of its pipe. The destructor kills and reaps a child that
// is still running, so a test that leaves early through a failed ASSERT leaves no process behind.
class WriterChild {
 public:
  WriterChild(const std::string& mode, const fs::path& file) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    read_fd_ = fds[0];
    char self[4096];
    // readlink does not write a terminating NUL, so one byte is held back for the one added below.
    ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) throw std::runtime_error("readlink /proc/self/exe failed");
    self[length] = '\0';

    std::vector<std::string> env_strings;
    // The child gets a copy of the parent's whole environment plus the two variables; the parent's
    // own environment stays untouched, so later children are not affected.
    for (char** entry = environ; *entry; ++entry) env_strings.emplace_back(*entry);
    env_strings.push_back(std::string(kChildMode) + "=" + mode);
    env_strings.push_back(std::string(kChildFile) + "=" + file.string());
    std::vector<char*> env;
    // The pointers are taken only once env_strings is complete. A later push_back could move the
    // strings and leave these pointers dangling.
    for (auto& entry : env_strings) env.push_back(entry.data());
    env.push_back(nullptr);
    // A second barrier: if the child ever did reach the test runner, this filter excludes every
    // test, so it could not start children of its own.
    std::string filter = "--gtest_filter=-*";
    char* argv[] = {self, filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy, so only the child's fd 100 stays open across exec.
    posix_spawn_file_actions_adddup2(&actions, fds[1], kChildReportFd);
    int rc = posix_spawn(&pid_, self, &actions, nullptr, argv, env.data());
    // The parent's copy of the write end is closed next. If it stayed open, the pipe would never
    // report its end, and a dead child would look like a silent one until the poll timeout.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) throw std::runtime_error("posix_spawn failed");
  }

  ~WriterChild() {
    if (pid_ > 0) kill_and_wait();
    ::close(read_fd_);
  }

  // The next line the child reported, or "" when it ended or stayed silent for 30 s.
  std::string next_line() {
    // One read can bring several lines or part of one. From "1\n2\n3" the calls return "1" and
    // "2", and "3" waits in buffer_ for its newline. An unfinished line at the end of the pipe is
    // not returned.
    for (;;) {
      auto newline = buffer_.find('\n');
      if (newline != std::string::npos) {
        std::string line = buffer_.substr(0, newline);
        buffer_.erase(0, newline + 1);
        return line;
      }
      pollfd poll_fd{read_fd_, POLLIN, 0};
      // Zero means the time ran out and a negative result is an error; both answer "". The 30 s
      // start anew with each wait.
      if (::poll(&poll_fd, 1, 30000) <= 0) return "";
      char chunk[4096];
      ssize_t got = ::read(read_fd_, chunk, sizeof chunk);
      if (got <= 0) return "";
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  // SIGKILLs the child and answers whether it died of exactly that.
  bool kill_and_wait() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    pid_t waited = ::waitpid(pid_, &status, 0);
    // Marks the child as reaped, so the destructor does not signal a process id the system may
    // have given to someone else.
    pid_ = -1;
    // A child that left through exit code 2 or 3, or was ended by its alarm, answers false, so a
    // test cannot mistake it for one killed while its store was open.
    return waited > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int read_fd_ = -1;
  std::string buffer_;
};

// A missing file counts as empty, so a test can ask whether a log holds anything without caring if
// SQLite truncated or deleted it. The error_code overload reports failure as a huge number, hence
// the explicit zero.
std::uintmax_t size_or_zero(const fs::path& file) {
  std::error_code error;
  auto size = fs::file_size(file, error);
  return error ? 0 : size;
}

// += appends to the name itself, giving prefs.db-wal, the name SQLite uses for the log. The /
// operator would give a path below prefs.db.
fs::path with_suffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// Every file in `dir` whose name starts with "prefs.db.damaged-" and has no companion suffix.
std::vector<fs::path> aside_files(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    // rfind with position 0 looks for the prefix only at the very start of the name.
    if (name.rfind("prefs.db.damaged-", 0) != 0) continue;
    // Companions are left out so that a store moved together with its log still counts as one.
    if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal")) continue;
    found.push_back(entry.path());
  }
  return found;
}

// Runs SQL on a file with a plain connection, as a person with the sqlite3 shell would.
void run_sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The text is copied and the connection closed before the result is asserted, because ASSERT
  // returns at once and would leave the database open. That failure ends only this helper, not the
  // calling test.
  std::string text = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// A closed store file with a few hundred keys: several pages, all folded into the main file.
void make_populated_store(const fs::path& file) {
  std::string message;
  auto store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  // The letter follows from the key, so a reader can recompute it: key27 holds 200 times 'b',
  // since 27 % 26 is 1. The values alone come to 60000 bytes, enough for the page counts that the
  // damage cases assert.
  for (int i = 0; i < 300; ++i) store->set_string(test_support::numbered("key", i), std::string(200, 'a' + i % 26));
}

// ---- Restarts ----

TEST(SqliteStoreRestart, ValuesOfAWriterKilledWithSigkillAreThere) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    WriterChild child("values", file);
    // The kill waits for the report, otherwise it could land before the sets were done.
    ASSERT_EQ(child.next_line(), "set");
    ASSERT_TRUE(child.kill_and_wait());
  }
  // The writer never closed the store: its commits are still in the log, not the main file.
  EXPECT_GT(size_or_zero(with_suffix(file, "-wal")), 0u);

  std::string message;
  auto store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  // Reading commits back from the log is an ordinary start, not damage, so there is nothing to
  // report.
  EXPECT_EQ(message, "");
  EXPECT_EQ(store->get_int("gem"), 1235);
  EXPECT_EQ(store->get_float("hp"), 80.5f);
  EXPECT_EQ(store->get_string("playername"), "Kill -9");
  // gem was set twice but is one entry, beside hp and playername.
  EXPECT_EQ(store->entries().size(), 3u);
  EXPECT_TRUE(aside_files(dir.path()).empty());
}

TEST(SqliteStoreRestart, EverySetReportedBeforeTheKillIsThere) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  int last_reported = 0;
  {
    WriterChild child("stream", file);
    // The child is far from its last number at this point, so the kill lands while it is writing.
    while (last_reported < 200) {
      std::string line = child.next_line();
      ASSERT_FALSE(line.empty()) << "the writer stopped after " << last_reported;
      last_reported = std::stoi(line);
    }
    ASSERT_TRUE(child.kill_and_wait());
  }
  std::string message;
  auto store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  EXPECT_EQ(message, "");
  int counter = store->get_int("counter");
  EXPECT_GE(counter, last_reported);
  // If 200 was the last report read and the counter stands at 207, then k1 to k207 must all be
  // there. The child may also have stored k208 just before it died, which is not checked.
  for (int i = 1; i <= counter; ++i) ASSERT_EQ(store->get_int(test_support::numbered("k", i), -1), i) << i;
}

TEST(SqliteStoreRestart, OrderlyCloseLeavesOneFileThatReopensClean) {
  TempDir dir;
  const fs::path file = dir / "nested" / "data" / "prefs.db";  // folders are created
  {
    std::string message;
    auto store = open_sqlite_store(file, &message);
    ASSERT_NE(store, nullptr) << message;
    EXPECT_EQ(store->journal_mode(), "wal");
    store->set_int("level", 3);
  }
  // SQLite folds the log into the main file and deletes it when the last connection closes.
  EXPECT_FALSE(fs::exists(with_suffix(file, "-wal")));
  // Starts non-empty to prove that a clean open clears the message instead of leaving the old
  // text.
  std::string message = "stale";
  auto store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(message, "");
  EXPECT_EQ(store->get_int("level"), 3);
}

TEST(SqliteStore, EachSetIsCommittedAtOnce) {
  TempDir dir;
  auto writer = open_sqlite_store(dir / "prefs.db", nullptr);
  auto reader = open_sqlite_store(dir / "prefs.db", nullptr);
  ASSERT_NE(writer, nullptr);
  ASSERT_NE(reader, nullptr);
  writer->set_int("gem", 70);
  // The second connection sees the value while the first is still open and unflushed, which it
  // could not if the set were waiting in memory or in an open transaction.
  EXPECT_EQ(reader->get_int("gem"), 70);
  writer->set_string("gem", "seventy");
  EXPECT_EQ(reader->get_string("gem"), "seventy");
}

TEST(SqliteStore, FlushFoldsTheLogIntoTheMainFile) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  auto store = open_sqlite_store(file, nullptr);
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < 50; ++i) store->set_int(test_support::numbered("k", i), i);
  // Without something in the log first, the zero after the flush would prove nothing.
  EXPECT_GT(size_or_zero(with_suffix(file, "-wal")), 0u);
  store->flush();
  EXPECT_EQ(size_or_zero(with_suffix(file, "-wal")), 0u);
  EXPECT_EQ(store->last_error(), "");
  EXPECT_EQ(store->get_int("k49"), 49);
}

TEST(SqliteStore, HandEditedValuesOutOfRangeAnswerTheFallback) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    auto store = open_sqlite_store(file, nullptr);
    ASSERT_NE(store, nullptr);
    store->set_int("gem", 1);
    store->set_int("tut", 1);
    store->set_float("hp", 1.0f);
    store->set_int("level", 1);
  }
  // Four ways for a value to be unusable: 10000000000 is above the int maximum of 2147483647,
  // 'ten' is not a number, 1e300 is far above the largest float (about 3.4e38), and NULL is no
  // value at all.
  run_sql(file,
          "UPDATE prefs SET int_value = 10000000000 WHERE key = 'gem';"
          "UPDATE prefs SET int_value = 'ten' WHERE key = 'tut';"
          "UPDATE prefs SET real_value = 1e300 WHERE key = 'hp';"
          "UPDATE prefs SET int_value = NULL WHERE key = 'level';");
  std::string message;
  engine::ScopedPreferenceStore prefs(open_sqlite_store(file, &message));
  // Bad values in a sound file are not damage to the file: it opens without a message and the keys
  // concerned fall back one by one.
  EXPECT_EQ(message, "");
  EXPECT_EQ(prefs.store().get_int("gem", -1), -1);
  EXPECT_EQ(prefs.store().get_int("tut", -1), -1);
  EXPECT_EQ(prefs.store().get_float("hp", -1.0f), -1.0f);
  EXPECT_EQ(prefs.store().get_int("level", -1), -1);
  LevelLoader loader;
  loader.Loadgem();
  loader.Loadtut();
  loader.Loadhp();
  loader.LoadLevel();
  // The loader answers with its own defaults here, neither the 1 stored at first nor the -1 used
  // as fallback above. So the getters' refusal carries through to what the game sees.
  EXPECT_EQ(loader.gem, 50);
  EXPECT_EQ(loader.tut, 50);
  EXPECT_EQ(loader.hp, 75.0f);
  EXPECT_EQ(loader.level, 0);
}

// ---- Damaged files ----

struct Damage {
  const char* name;
  // Leaves a damaged prefs.db in the folder.
  void (*make)(const fs::path& file);
  // The file is ours and damaged, not another program's or another layout: what reads cleanly is kept.
  bool ours;
};

// The parameterised tests run under the name Kinds/SqliteStoreDamage, so they do not clash with
// the plain tests below that use the same suite name without this fixture.
class SqliteStoreDamage : public ::testing::TestWithParam<Damage> {};

// Every value a fresh store took over from a damaged make_populated_store() file is the one written there.
void expect_only_populated_values(const engine::SqlitePreferenceStore& store) {
  // No count is required, since how much can be read depends on the damage; an empty store passes
  // too. What is there must match its key, so for key27 the helper expects 200 times 'b'.
  for (const auto& entry : store.entries()) {
    ASSERT_TRUE(entry.key.starts_with("key")) << entry.key;
    int i = std::stoi(entry.key.substr(3));
    EXPECT_EQ(store.get_string(entry.key), std::string(200, static_cast<char>('a' + i % 26))) << entry.key;
  }
}

TEST_P(SqliteStoreDamage, FileIsMovedAsideWithItsBytesAndTheFreshStoreHoldsOnlyWhatReadCleanly) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  GetParam().make(file);
  // A failed ASSERT inside make only returns from make, so the test has to stop here itself or it
  // would go on with a file that was not prepared.
  ASSERT_FALSE(HasFailure());
  // Read before the open, because afterwards another file stands at this path.
  const std::string original = read_file(file);

  std::string message;
  auto store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;

  auto aside = aside_files(dir.path());
  ASSERT_EQ(aside.size(), 1u) << message;
  EXPECT_EQ(read_file(aside[0]), original);
  // The message must name both the old place and the new one, so that the player can find the
  // file.
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;
  if (GetParam().ours) {
    expect_only_populated_values(*store);
  } else {
    EXPECT_TRUE(store->entries().empty());
  }

  // The fresh store works and is clean on the next start.
  store->set_int("gem", 60);
  // The first store is closed before the next open, since assigning directly would open the second
  // while the first was still alive.
  store.reset();
  store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  EXPECT_EQ(message, "");
  EXPECT_EQ(store->get_int("gem"), 60);
  // Still one: the replacement file was not itself taken for damaged.
  EXPECT_EQ(aside_files(dir.path()).size(), 1u);
}

const Damage kDamages[] = {
    {"Garbage",
     [](const fs::path& file) {
       std::string bytes;
       // A fixed formula gives the same bytes on every run, beginning with 13 and 151, so they do
       // not start like an SQLite file and a failure can be repeated.
       for (int i = 0; i < 10000; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
       write_file(file, bytes);
     },
     false},
    {"Text", [](const fs::path& file) { write_file(file, "gem=50\nhp=75.0\n"); }, false},
    // SQLite takes a file of one byte for an empty one.
    {"OneByte", [](const fs::path& file) { write_file(file, "x"); }, false},
    {"OneZeroByte", [](const fs::path& file) { write_file(file, std::string(1, '\0')); }, false},
    {"ShorterThanAHeader", [](const fs::path& file) { write_file(file, std::string(99, '\0')); }, false},
    {"TruncatedInsideTheHeader",
     [](const fs::path& file) {
       make_populated_store(file);
       // SQLite's header is 100 bytes long, so a cut at 60 leaves the beginning of a real one.
       fs::resize_file(file, 60);
     },
     true},
    {"TruncatedAtAPageBoundary",
     [](const fs::path& file) {
       make_populated_store(file);
       // Makes sure the cut to four pages really removes more than half of the file. The remaining
       // 16384 bytes end on a whole page, so only the missing pages give the damage away.
       ASSERT_GT(fs::file_size(file), 8u * 4096u);
       fs::resize_file(file, 4u * 4096u);
     },
     true},
    {"PageOverwritten",
     [](const fs::path& file) {
       make_populated_store(file);
       std::string bytes = read_file(file);
       ASSERT_GT(bytes.size(), 3u * 4096u);
       // Overwrites the third page, bytes 8192 to 12287. The header and the second page stay
       // intact, so the file still looks like a database at first sight.
       for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = '\xA5';
       write_file(file, bytes);
     },
     true},
    {"AnotherProgramsDatabase",
     [](const fs::path& file) { run_sql(file, "CREATE TABLE scores (name TEXT, points INTEGER);"); }, false},
    {"OurIdWithAnotherTable",
     [](const fs::path& file) {
       make_populated_store(file);
       // The file remains a sound database, but its table no longer has the layout the store
       // creates. It still counts as ours, so populated values may be taken over.
       run_sql(file, "ALTER TABLE prefs ADD COLUMN extra TEXT;");
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SqliteStoreDamage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& test) { return std::string(test.param.name); });

TEST(SqliteStoreDamage, LogFilesMoveAsideWithTheirStore) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  write_file(file, "not a database at all, but long enough to have a header of sorts........");
  write_file(with_suffix(file, "-wal"), "log bytes");
  std::string message;
  auto store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  auto aside = aside_files(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  // The log takes its store's new name with the suffix kept, so the two still belong together and
  // the fresh store does not find a foreign log beside it.
  EXPECT_EQ(read_file(with_suffix(aside[0], "-wal")), "log bytes");
  EXPECT_TRUE(store->entries().empty());
}

TEST(SqliteStoreDamage, LogFilesWithoutTheirStoreAreMovedAsideToo) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  write_file(with_suffix(file, "-wal"), "orphaned log");
  std::string message;
  auto store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  EXPECT_NE(message.find("moved aside"), std::string::npos) << message;
  bool found = false;
  // aside_files() skips names ending in -wal, so the lone log has to be looked for by hand.
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().filename().string().ends_with("-wal") &&
        entry.path().filename().string().starts_with("prefs.db.damaged-")) {
      found = true;
      EXPECT_EQ(read_file(entry.path()), "orphaned log");
    }
  }
  EXPECT_TRUE(found);
}

TEST(SqliteStoreDamage, EmptyFileIsAFreshStore) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  write_file(file, "");
  std::string message;
  auto store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  // SQLite treats a file of zero bytes as a new database and nothing can be lost from it, so it is
  // used in place, unlike the one-byte files above.
  EXPECT_EQ(message, "");
  EXPECT_TRUE(aside_files(dir.path()).empty());
}

TEST(SqliteStoreDamage, MovingAsideNeverReplacesAnExistingFile) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  // A fixed time in place of the clock gives every round the same base name, which forces the
  // collisions this test is about.
  const auto when = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours{22} +
                    std::chrono::minutes{55} + std::chrono::seconds{1};
  std::vector<fs::path> moved;
  for (int round = 0; round < 3; ++round) {
    write_file(file, test_support::numbered("damaged ", round));
    // Only the second round has a companion, which must then follow its own store and not one of
    // the others.
    if (round == 1) write_file(with_suffix(file, "-shm"), "shm 1");
    std::string error;
    auto aside = engine::move_store_aside(file, when, &error);
    ASSERT_TRUE(aside.has_value()) << error;
    moved.push_back(*aside);
  }
  EXPECT_EQ(moved[0], dir / "prefs.db.damaged-20261229-225501");
  // The first move gets the bare name, and each later one the next free counter.
  EXPECT_EQ(moved[1], dir / "prefs.db.damaged-20261229-225501-1");
  EXPECT_EQ(moved[2], dir / "prefs.db.damaged-20261229-225501-2");
  for (int round = 0; round < 3; ++round) EXPECT_EQ(read_file(moved[round]), test_support::numbered("damaged ", round));
  EXPECT_EQ(read_file(with_suffix(moved[1], "-shm")), "shm 1");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(with_suffix(file, "-shm")));

  // A companion name already taken moves the whole set to the next counter.
  write_file(dir / "prefs.db.damaged-20261229-225501-3-wal", "someone else's");
  write_file(file, "damaged 3");
  auto aside = engine::move_store_aside(file, when, nullptr);
  ASSERT_TRUE(aside.has_value());
  // The name ending in -3 was itself free, but a store placed there would have picked up the
  // foreign log as its own. So the counter goes on to 4, even though this store has no log.
  EXPECT_EQ(*aside, dir / "prefs.db.damaged-20261229-225501-4");
  EXPECT_EQ(read_file(dir / "prefs.db.damaged-20261229-225501-3-wal"), "someone else's");
}

TEST(SqliteStoreDamage, FileLockedByAnotherProgramIsLeftAlone) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  make_populated_store(file);
  const std::string original = read_file(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The exclusive locking mode is needed to shut out readers as well; in WAL mode a plain write
  // transaction would still let another connection read.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);

  std::string message;
  auto store = open_sqlite_store(file, &message);  // waits out the busy timeout first
  // Null, not a fresh store: a lock says nothing about damage, and moving the file would pull it
  // away from the program using it.
  EXPECT_EQ(store, nullptr);
  EXPECT_NE(message.find("in use"), std::string::npos) << message;
  EXPECT_TRUE(aside_files(dir.path()).empty());

  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Compared only after the other connection has closed, and before the store is opened again, so
  // a change made by the refused open would show here.
  EXPECT_EQ(read_file(file), original);
  store = open_sqlite_store(file, &message);
  ASSERT_NE(store, nullptr) << message;
  EXPECT_EQ(store->entries().size(), 300u);
}

TEST(SqliteStoreDamage, UnopenableFolderAnswersNullWithAMessage) {
  TempDir dir;
  // A plain file sits where the parent folder should be, so the folder cannot be created and no
  // database can be opened below it.
  write_file(dir / "blocker", "a file where a folder should be");
  std::string message;
  auto store = open_sqlite_store(dir / "blocker" / "prefs.db", &message);
  EXPECT_EQ(store, nullptr);
  EXPECT_NE(message.find((dir / "blocker").string()), std::string::npos) << message;
  // The file in the way is not deleted or replaced to make room for the folder.
  EXPECT_EQ(read_file(dir / "blocker"), "a file where a folder should be");
}

}  // namespace
