// The stakes killed between any two of their writes: the match's settlement (won, lost, or left and
// settled as lost at the next menu visit) and the find button that credits a battle's pending rewards
// before it puts the stakes up. A restarted game finds either every write of the step or none, never a
// stake or a reward credited twice or lost.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"
#include "meta/menu.h"
#include "progress/level_loader.h"
#include "progress/match_settlement.h"
#include "support/temp_dir.h"

using progress::LevelLoader;

namespace {

using Values = std::map<std::string, int>;

const Values kBefore = {{"gem", 100},     {"tmpgem", 20}, {"key", 2},        {"tmpkey", 3},    {"trophy", 10},
                        {"tmptrophy", 5}, {"level", 16},  {"gamefinish", 0}, {"matchstage", 2}};
const Values kWon = {{"gem", 120},     {"tmpgem", 0}, {"key", 5},        {"tmpkey", 0},    {"trophy", 15},
                     {"tmptrophy", 5}, {"level", 2},  {"gamefinish", 1}, {"matchstage", 0}};
const Values kLost = {{"gem", 100},     {"tmpgem", 20}, {"key", 2},        {"tmpkey", 0},    {"trophy", 6},
                      {"tmptrophy", 5}, {"level", 16},  {"gamefinish", 1}, {"matchstage", 0}};

enum class Settle { Won, Lost, Left };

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

  void store_before(const Values& before) {
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    auto store = engine::open_sqlite_store(file(), nullptr);
    ASSERT_TRUE(store);
    for (const auto& [key, value] : before) store->set_int(key, value);
  }

  // Runs `step` in a child process that dies after its `fatal_set`-th write; true if it was killed.
  template <class Step>
  bool run_in_a_child(int fatal_set, Step step) {
    pid_t child = fork();
    if (child == 0) {
      auto store = engine::open_sqlite_store(file(), nullptr);
      if (!store) _exit(3);
      engine::install_prefs(std::make_unique<KilledAfterASet>(std::move(store), fatal_set));
      step();
      engine::install_prefs(nullptr);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  bool settle_in_a_child(Settle how, int fatal_set) {
    return run_in_a_child(fatal_set, [how] {
      LevelLoader loader;
      if (how == Settle::Won) progress::settle_won(loader);
      if (how == Settle::Lost) progress::settle_lost(loader);
      if (how == Settle::Left) progress::settle_left_match(loader);
    });
  }

  Values after_restart(const Values& keys) const {
    auto store = engine::open_sqlite_store(file(), nullptr);
    Values found;
    for (const auto& entry : keys) found[entry.first] = store->get_int(entry.first, -1);
    return found;
  }

  test_support::TempDir dir;
  engine::ScopedPreferenceStore prefs;
};

TEST_F(SettlementKilled, AKillBetweenAnyTwoWritesLeavesTheStakesAsTheyWere) {
  for (Settle how : {Settle::Won, Settle::Lost, Settle::Left}) {
    const char* name = how == Settle::Won ? "won" : how == Settle::Lost ? "lost" : "left";
    for (int fatal_set = 1;; ++fatal_set) {
      store_before(kBefore);
      bool killed = settle_in_a_child(how, fatal_set);
      Values found = after_restart(kBefore);
      if (!killed) {
        EXPECT_EQ(found, how == Settle::Won ? kWon : kLost) << name << ", settled to the end";
        EXPECT_GT(fatal_set, 2) << "the settlement writes more than two keys";
        break;
      }
      EXPECT_EQ(found, kBefore) << name << ", killed after write " << fatal_set;
    }
  }
}

// Back from a won battle with 30 gems and 3 keys pending, the first stage's find button is pressed
// before the menu credited them: both land in the wallet, and the stakes (5 trophies, 1 key, 10 gems)
// take the pending keys.
TEST_F(SettlementKilled, AKillWhileTheFindButtonPutsTheStakesUpLosesNoReward) {
  const Values before = {{"gem", 50}, {"tmpgem", 30}, {"key", 4}, {"tmpkey", 3}, {"tmptrophy", 0}, {"matchstage", 0}};
  const Values staked = {{"gem", 80}, {"tmpgem", 10}, {"key", 7}, {"tmpkey", 1}, {"tmptrophy", 5}, {"matchstage", 1}};
  for (int fatal_set = 1;; ++fatal_set) {
    store_before(before);
    bool killed = run_in_a_child(fatal_set, [] {
      engine::World world;
      world.create("Menu").add_component<meta::menu>().stake(1, {5, 1, 10});
    });
    Values found = after_restart(before);
    if (!killed) {
      EXPECT_EQ(found, staked) << "the stakes put up";
      EXPECT_GT(fatal_set, 2);
      break;
    }
    EXPECT_EQ(found, before) << "killed after write " << fatal_set;
  }
}

}  // namespace
