// A game killed in the middle of a credit: the menu moves pending gems and keys into the wallet on the
// store on disk, and a kill at any write of the credit leaves either the whole credit or none of it;
// the next menu visit then finishes it, once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "menu_world.h"
#include "support/temp_dir.h"

namespace {

// Forwards to the store on disk, and kills the process right after the n-th write to the wallet or its
// pending amounts, or at the end of the n-th commit: the moment a crash or a killed app stops the game.
class KillingStore final : public engine::PreferenceStore {
 public:
  enum class At { Write, Commit };
  KillingStore(std::unique_ptr<engine::PreferenceStore> disk, At at, int n) : disk_(std::move(disk)), at_(at), n_(n) {}

  bool has_key(const std::string& key) const override { return disk_->has_key(key); }
  int get_int(const std::string& key, int fallback) const override { return disk_->get_int(key, fallback); }
  float get_float(const std::string& key, float fallback) const override { return disk_->get_float(key, fallback); }
  std::string get_string(const std::string& key, const std::string& fallback) const override {
    return disk_->get_string(key, fallback);
  }
  void set_int(const std::string& key, int value) override {
    disk_->set_int(key, value);
    const bool wallet = key == "gem" || key == "tmpgem" || key == "key" || key == "tmpkey";
    if (at_ == At::Write && wallet && ++writes_ == n_) raise(SIGKILL);
  }
  void set_float(const std::string& key, float value) override { disk_->set_float(key, value); }
  void set_string(const std::string& key, const std::string& value) override { disk_->set_string(key, value); }
  void flush() override { disk_->flush(); }
  void begin_transaction() override { disk_->begin_transaction(); }
  void commit_transaction() override {
    disk_->commit_transaction();
    if (at_ == At::Commit && ++commits_ == n_) raise(SIGKILL);
  }
  std::vector<Entry> entries() const override { return disk_->entries(); }

 private:
  std::unique_ptr<engine::PreferenceStore> disk_;
  At at_;
  int n_;
  int writes_ = 0;
  int commits_ = 0;
};

struct KillCase {
  const char* name;
  KillingStore::At at;
  int n;
  bool credited_before_restart;
};

class CreditKilled : public ::testing::TestWithParam<KillCase> {
 protected:
  std::unique_ptr<engine::PreferenceStore> disk() {
    std::string message;
    auto store = engine::open_sqlite_store(folder / "prefs.db", &message);
    EXPECT_TRUE(store) << message;
    return store;
  }
  // A menu visit with 30 gems and 3 keys pending, in a child process killed as the case says.
  void play_until_killed(const KillCase& c) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::ScopedPreferenceStore scoped(std::make_unique<KillingStore>(disk(), c.at, c.n));
      meta_test::MenuWorld game;
      game.build();
      game.start();
      game.world.advance(3);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was not killed";
  }

  test_support::TempDir folder;
};

TEST_P(CreditKilled, NeitherLosesNorDoublesTheReward) {
  const KillCase& c = GetParam();
  {
    auto store = disk();
    for (auto [key, value] : {std::pair{"level", 2}, {"gem", 50}, {"tmpgem", 30}, {"key", 4}, {"tmpkey", 3}}) {
      store->set_int(key, value);
    }
  }
  play_until_killed(c);

  engine::ScopedPreferenceStore restarted(disk());
  engine::PreferenceStore& store = restarted.store();
  const int gem = store.get_int("gem", -1);
  const int tmpgem = store.get_int("tmpgem", -1);
  const int key = store.get_int("key", -1);
  const int tmpkey = store.get_int("tmpkey", -1);
  EXPECT_EQ(gem + tmpgem, 80) << gem << " + " << tmpgem;
  EXPECT_TRUE(tmpgem == 0 || tmpgem == 30) << tmpgem;
  EXPECT_EQ(key + tmpkey, 7) << key << " + " << tmpkey;
  EXPECT_TRUE(tmpkey == 0 || tmpkey == 3) << tmpkey;
  EXPECT_EQ(tmpgem == 0 && tmpkey == 0, c.credited_before_restart);
  EXPECT_EQ(c.n == 3 && c.at == KillingStore::At::Write, tmpkey == 0 && tmpgem == 30)
      << "the key credit, committed before the gems' began, is kept on its own";

  meta_test::MenuWorld next;
  next.build();
  next.start();
  next.world.advance(3);
  EXPECT_EQ(store.get_int("gem", -1), 80);
  EXPECT_EQ(store.get_int("tmpgem", -1), 0);
  EXPECT_EQ(store.get_int("key", -1), 7);
  EXPECT_EQ(store.get_int("tmpkey", -1), 0);
}

// The key credit lands first (its pop-up was scheduled first); each credit writes the wallet, then
// empties the pending key.
INSTANTIATE_TEST_SUITE_P(Moments, CreditKilled,
                         ::testing::Values(KillCase{"between_the_two_key_writes", KillingStore::At::Write, 1, false},
                                           KillCase{"after_the_key_writes_before_their_commit", KillingStore::At::Write,
                                                    2, false},
                                           KillCase{"between_the_two_gem_writes", KillingStore::At::Write, 3, false},
                                           KillCase{"after_both_credits", KillingStore::At::Commit, 2, true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
