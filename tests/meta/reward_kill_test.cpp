// A game killed while it hands out a level reward: the counters and the gems or keys the reward gives
// are written in one transaction on the store on disk, so a kill at any of those writes leaves the whole
// reward or none of it, and the next menu visit hands out what is missing, once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "meta/claimitem.h"
#include "support/numbered.h"
#include "support/temp_dir.h"

namespace {

// Forwards to the store on disk and kills the process right after the n-th write of a reward's keys.
class KillingStore final : public engine::PreferenceStore {
 public:
  KillingStore(std::unique_ptr<engine::PreferenceStore> disk, int n) : disk_(std::move(disk)), n_(n) {}

  bool has_key(const std::string& key) const override { return disk_->has_key(key); }
  int get_int(const std::string& key, int fallback) const override { return disk_->get_int(key, fallback); }
  float get_float(const std::string& key, float fallback) const override { return disk_->get_float(key, fallback); }
  std::string get_string(const std::string& key, const std::string& fallback) const override {
    return disk_->get_string(key, fallback);
  }
  void set_int(const std::string& key, int value) override {
    disk_->set_int(key, value);
    const bool reward = key == "claim" || key == "claimon" || key == "gem" || key == "key";
    if (reward && ++writes_ == n_) raise(SIGKILL);
  }
  void set_float(const std::string& key, float value) override { disk_->set_float(key, value); }
  void set_string(const std::string& key, const std::string& value) override { disk_->set_string(key, value); }
  void flush() override { disk_->flush(); }
  void begin_transaction() override { disk_->begin_transaction(); }
  void commit_transaction() override { disk_->commit_transaction(); }
  std::vector<Entry> entries() const override { return disk_->entries(); }

 private:
  std::unique_ptr<engine::PreferenceStore> disk_;
  int n_;
  int writes_ = 0;
};

// A menu visit's level rewards: the reward component with its pop-ups, started for one frame.
void visit_rewards() {
  engine::World world(1);
  engine::GameObject& root = world.create("Rewards");
  auto& rewards = root.add_component<meta::claimitem>();
  for (int k = 0; k < 5; ++k) {
    engine::GameObject& popup = world.create(test_support::numbered("Popup", k), &root);
    popup.set_active(false);
    rewards.claims.emplace_back(&popup);
  }
  world.step();
}

struct KillCase {
  const char* name;
  const char* gives;  // "gem" or "key"
  int level, handed_out;
  int n;  // the write the kill follows: claim, claimon, then the wallet
};

class RewardKilled : public ::testing::TestWithParam<KillCase> {
 protected:
  std::unique_ptr<engine::PreferenceStore> disk() {
    std::string message;
    auto store = engine::open_sqlite_store(folder / "prefs.db", &message);
    EXPECT_TRUE(store) << message;
    return store;
  }
  void visit_until_killed(int n) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::ScopedPreferenceStore scoped(std::make_unique<KillingStore>(disk(), n));
      visit_rewards();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was not killed";
  }

  test_support::TempDir folder;
};

TEST_P(RewardKilled, NeitherLosesNorDoublesTheReward) {
  const KillCase& c = GetParam();
  const int before = 50;
  const int given = std::string(c.gives) == "gem" ? 60 : 3;
  {
    auto store = disk();
    for (auto [key, value] : {std::pair{"flevel", c.level},
                              {"claim", c.level},
                              {"claimon", c.handed_out},
                              {"gem", before},
                              {"key", before}}) {
      store->set_int(key, value);
    }
  }
  visit_until_killed(c.n);
  {
    engine::ScopedPreferenceStore restarted(disk());
    engine::PreferenceStore& store = restarted.store();
    EXPECT_EQ(store.get_int("claimon", -1), c.handed_out) << "killed before the commit: nothing handed out";
    EXPECT_EQ(store.get_int("claim", -1), c.level);
    EXPECT_EQ(store.get_int(c.gives, -1), before);

    visit_rewards();
    EXPECT_EQ(store.get_int("claimon", -1), c.handed_out + 1);
    EXPECT_EQ(store.get_int("claim", -1), c.level + 2);
    EXPECT_EQ(store.get_int(c.gives, -1), before + given);

    visit_rewards();
    EXPECT_EQ(store.get_int(c.gives, -1), before + given) << "a later visit hands nothing out again";
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, RewardKilled,
                         ::testing::Values(KillCase{"gems_after_the_claim_write", "gem", 1, 0, 1},
                                           KillCase{"gems_after_the_count_write", "gem", 1, 0, 2},
                                           KillCase{"gems_after_the_wallet_write", "gem", 1, 0, 3},
                                           KillCase{"keys_after_the_count_write", "key", 3, 1, 2},
                                           KillCase{"keys_after_the_wallet_write", "key", 3, 1, 3}),
                         [](const auto& test) { return std::string(test.param.name); });

// The kill after the commit, for contrast: the whole reward is kept, and it is not handed out again.
TEST(RewardKilledAfterCommit, KeepsTheWholeReward) {
  test_support::TempDir folder;
  std::string message;
  {
    auto store = engine::open_sqlite_store(folder / "prefs.db", &message);
    ASSERT_TRUE(store) << message;
    for (auto [key, value] : {std::pair{"flevel", 1}, {"claim", 1}, {"claimon", 0}, {"gem", 50}}) {
      store->set_int(key, value);
    }
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::ScopedPreferenceStore scoped(engine::open_sqlite_store(folder / "prefs.db", &message));
    visit_rewards();
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  engine::ScopedPreferenceStore restarted(engine::open_sqlite_store(folder / "prefs.db", &message));
  EXPECT_EQ(restarted.store().get_int("gem", -1), 110);
  EXPECT_EQ(restarted.store().get_int("claimon", -1), 1);
  visit_rewards();
  EXPECT_EQ(restarted.store().get_int("gem", -1), 110);
}

}  // namespace
