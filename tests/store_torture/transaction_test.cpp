// The two halves the kill test stands on: the store's transactions, and the checker's rules.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_preference_store.h"
#include "round_check.h"

namespace {

namespace fs = std::filesystem;
using torture::int_word;
using torture::Move;
using torture::StoreImage;

// Gives each test its own temporary folder for the database, and reads or edits that database over
// separate connections, so that a test sees what is in the file and not what the store holds in
// memory.
class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "hb-transaction-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` names the
    // real folder only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  // What another connection (a restarted game) reads now.
  int committed_int(const std::string& key) {
    sqlite3* db = nullptr;
    // Read-only, so that looking at the file can neither create nor change it.
    sqlite3_open_v2((dir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?1", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // A missing row, like a failed query, reads as -1, a value no test here stores.
    int value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
  }

  // Runs SQL as another program would, on its own connection.
  void run_sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before it is freed, and the connection is closed before the assertion,
    // which returns from this function when it fails.
    std::string text = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
  }

  fs::path dir;
};

TEST_F(StoreFolder, TheSetsOfATransactionReachTheFileOnlyAtItsCommit) {
  auto store = engine::open_sqlite_store(dir / "prefs.db", nullptr);
  ASSERT_TRUE(store);
  store->set_int("gem", 50);
  store->set_int("tmpgem", 30);
  {
    engine::PrefsTransaction credit(*store);
    store->set_int("gem", 80);
    {
      // The inner transaction ends while `credit` is still open. Its end must not commit, which is
      // why the file is expected to hold 30 for "tmpgem" below.
      engine::PrefsTransaction inner(*store);
      store->set_int("tmpgem", 0);
    }
    // The store reads back its own uncommitted 80 while the other connection still finds 50.
    EXPECT_EQ(store->get_int("gem"), 80);
    EXPECT_EQ(committed_int("gem"), 50);
    EXPECT_EQ(committed_int("tmpgem"), 30);
  }
  EXPECT_EQ(committed_int("gem"), 80);
  EXPECT_EQ(committed_int("tmpgem"), 0);
  EXPECT_EQ(store->last_error(), "");
}

// Opens and ends a transaction with no sets in it. Had it stayed open, "level" would be missing
// from the file and read as -1.
TEST_F(StoreFolder, SetsAfterATransactionCommitOneByOneAgain) {
  auto store = engine::open_sqlite_store(dir / "prefs.db", nullptr);
  ASSERT_TRUE(store);
  { engine::PrefsTransaction nothing(*store); }
  store->set_int("level", 3);
  EXPECT_EQ(committed_int("level"), 3);
}

// A commit of several values is one SQL transaction: when the file refuses one row after another went
// in, neither reaches the file, and all of them are written together once it takes them again.
TEST_F(StoreFolder, ACommitThatFailsOnItsSecondRowLeavesNoneOfItsValuesInTheFile) {
  struct Case {
    const char* name;
    std::vector<const char*> keys;  // set in one transaction; the file writes them in this order
  };
  // The file refuses the key at index 1: "tmpgem" in the first case, "key" in the second, which
  // also has a value waiting behind the refused one.
  const Case cases[] = {
      {"TwoValues", {"gem", "tmpgem"}},
      {"ThreeValues", {"gem", "key", "tmpgem"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share the fixture's folder, so it is emptied first; otherwise the second would
    // start with the first one's rows.
    fs::remove_all(dir);
    fs::create_directory(dir);
    auto store = engine::open_sqlite_store(dir / "prefs.db", nullptr);
    ASSERT_TRUE(store);
    // These sets commit before the trigger exists, so from here on 1 in the file means the old
    // value and 2 the new one.
    for (const char* key : c.keys) store->set_int(key, 1);
    // Another program's trigger refuses the second key, after the first has gone in.
    run_sql(std::string("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = '") + c.keys[1] +
            "' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    {
      engine::PrefsTransaction together(*store);
      for (const char* key : c.keys) store->set_int(key, 2);
    }
    for (const char* key : c.keys) EXPECT_EQ(committed_int(key), 1) << key;
    EXPECT_NE(store->last_error(), "");
    // The failed commit does not undo the set in the store: it answers 2 while the file still says
    // 1, and last_error() tells of the failure.
    EXPECT_EQ(store->get_int(c.keys[0]), 2);

    run_sql("DROP TRIGGER refuse;");
    // An ordinary set is enough to bring the waiting values along: the 2s reach the file together
    // with "level".
    store->set_int("level", 3);
    for (const char* key : c.keys) EXPECT_EQ(committed_int(key), 2) << key;
    EXPECT_EQ(committed_int("level"), 3);
  }
}

// `gem` and `tmpgem` are the totals after the credit, not the amounts moved.
Move credit(uint64_t number, int gem, int tmpgem, bool done) {
  return {number, {{"gem", int_word(gem)}, {"tmpgem", int_word(tmpgem)}}, done};
}

// With 30 gems waiting beside 50, a whole credit ends at 80 and 0, the values the tests below log.
const StoreImage kBefore = {{"gem", int_word(50)}, {"tmpgem", int_word(30)}};

TEST(RoundCheck, ACreditInFlightMayBeWhollyThereOrWhollyNot) {
  std::vector<Move> log = {credit(1, 80, 0, false)};
  // The move has no done record, so a store that still holds 50 and 30 is as right as one that
  // holds 80 and 0.
  EXPECT_TRUE(torture::check_round(kBefore, log, kBefore).problems.empty());
  torture::RoundVerdict landed = torture::check_round(kBefore, log, {{"gem", int_word(80)}, {"tmpgem", int_word(0)}});
  EXPECT_TRUE(landed.problems.empty());
  EXPECT_TRUE(landed.in_flight_landed);
  EXPECT_TRUE(landed.in_flight_credit);
}

TEST(RoundCheck, AHalfCreditIsAProblem) {
  std::vector<Move> log = {credit(1, 80, 0, false)};
  // 80 beside 30 is neither the state before the credit nor the one after it: the waiting gems
  // would be counted twice.
  auto verdict = torture::check_round(kBefore, log, {{"gem", int_word(80)}, {"tmpgem", int_word(30)}});
  ASSERT_FALSE(verdict.problems.empty());
  EXPECT_NE(verdict.problems[0].find("came apart"), std::string::npos) << verdict.problems[0];
}

TEST(RoundCheck, ADoneMoveMustBeThere) {
  // Move 1 is logged as done, so its values must be there. Move 2 is still in flight, so the
  // credited store may lack "level".
  std::vector<Move> log = {credit(1, 80, 0, true), {2, {{"level", int_word(4)}}, false}};
  EXPECT_FALSE(torture::check_round(kBefore, log, kBefore).problems.empty());
  StoreImage credited = {{"gem", int_word(80)}, {"tmpgem", int_word(0)}};
  EXPECT_TRUE(torture::check_round(kBefore, log, credited).problems.empty());
}

TEST(RoundCheck, ATornLastRecordIsNoMove) {
  fs::path file = fs::temp_directory_path() / "hb-torn-log-test";
  {
    // The log lives in its own scope, so that it is gone before the file is opened again for
    // appending.
    torture::CommitLog log(file.string());
    log.intent(credit(1, 80, 0, false));
    log.done(1);
  }
  FILE* out = std::fopen(file.c_str(), "ab");
  // The record breaks off after "i:" with no line end, as a kill in the middle of a log write
  // would leave it. read_log must drop it and keep the whole move before it.
  std::fputs("I 2 level=i:", out);
  std::fclose(out);
  std::vector<Move> moves = torture::read_log(file.string());
  // Removed before the assertions, because a failing ASSERT returns early and would leave the file
  // behind.
  fs::remove(file);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_TRUE(moves[0].done);
}

}  // namespace
