// The match's settlement killed between any two of its writes: a restarted game finds either every
// stake settled or none, never a stake credited twice or lost.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "progress/level_loader.h"
#include "social/match_settlement.h"
#include "support/temp_dir.h"

using progress::LevelLoader;

namespace {

using Values = std::map<std::string, int>;

const Values kBefore = {{"gem", 100},   {"tmpgem", 20},   {"key", 2},    {"tmpkey", 3},
                        {"trophy", 10}, {"tmptrophy", 5}, {"level", 16}, {"gamefinish", 0}};
const Values kWon = {{"gem", 120},   {"tmpgem", 0},    {"key", 5},   {"tmpkey", 0},
                     {"trophy", 15}, {"tmptrophy", 5}, {"level", 2}, {"gamefinish", 1}};
const Values kLost = {{"gem", 100},  {"tmpgem", 20},   {"key", 2},    {"tmpkey", 0},
                      {"trophy", 6}, {"tmptrophy", 5}, {"level", 16}, {"gamefinish", 1}};

// Passes everything to the file's store and kills the process right after its `fatal_set`-th set.
class KilledAfterASet final : public engine::PreferenceStore {
 public:
  KilledAfterASet(std::unique_ptr<engine::PreferenceStore> inner, int fatal_set)
      : inner_(std::move(inner)), fatal_set_(fatal_set) {}
  bool has_key(const std::string& key) const override { return inner_->has_key(key); }
  int get_int(const std::string& key, int fallback) const override { return inner_->get_int(key, fallback); }
  float get_float(const std::string& key, float fallback) const override { return inner_->get_float(key, fallback); }
  std::string get_string(const std::string& key, const std::string& fallback) const override {
    return inner_->get_string(key, fallback);
  }
  void set_int(const std::string& key, int value) override {
    inner_->set_int(key, value);
    counted();
  }
  void set_float(const std::string& key, float value) override {
    inner_->set_float(key, value);
    counted();
  }
  void set_string(const std::string& key, const std::string& value) override {
    inner_->set_string(key, value);
    counted();
  }
  void flush() override { inner_->flush(); }
  void begin_transaction() override { inner_->begin_transaction(); }
  void commit_transaction() override { inner_->commit_transaction(); }
  std::vector<Entry> entries() const override { return inner_->entries(); }

 private:
  void counted() {
    if (++sets_ == fatal_set_) raise(SIGKILL);
  }
  std::unique_ptr<engine::PreferenceStore> inner_;
  int fatal_set_;
  int sets_ = 0;
};

class SettlementKilled : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir / "prefs.db"; }

  void store_before() {
    auto store = engine::open_sqlite_store(file(), nullptr);
    ASSERT_TRUE(store);
    for (const auto& [key, value] : kBefore) store->set_int(key, value);
  }

  // Settles in a child process that dies after its `fatal_set`-th write; true if it was killed.
  bool settle_in_a_child(bool won, int fatal_set) {
    pid_t child = fork();
    if (child == 0) {
      auto store = engine::open_sqlite_store(file(), nullptr);
      if (!store) _exit(3);
      engine::install_prefs(std::make_unique<KilledAfterASet>(std::move(store), fatal_set));
      LevelLoader loader;
      if (won) {
        social::settle_won(loader);
      } else {
        social::settle_lost(loader);
      }
      engine::install_prefs(nullptr);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  Values after_restart() const {
    auto store = engine::open_sqlite_store(file(), nullptr);
    Values found;
    for (const auto& entry : kBefore) found[entry.first] = store->get_int(entry.first, -1);
    return found;
  }

  test_support::TempDir dir;
  engine::ScopedPreferenceStore prefs;
};

TEST_F(SettlementKilled, AKillBetweenAnyTwoWritesLeavesTheStakesAsTheyWere) {
  for (bool won : {true, false}) {
    for (int fatal_set = 1;; ++fatal_set) {
      std::filesystem::remove_all(dir.path());
      std::filesystem::create_directories(dir.path());
      store_before();
      bool killed = settle_in_a_child(won, fatal_set);
      Values found = after_restart();
      if (!killed) {
        EXPECT_EQ(found, won ? kWon : kLost) << "settled to the end";
        EXPECT_GT(fatal_set, 2) << "the settlement writes more than two keys";
        break;
      }
      EXPECT_EQ(found, kBefore) << (won ? "won" : "lost") << ", killed after write " << fatal_set;
    }
  }
}

}  // namespace
