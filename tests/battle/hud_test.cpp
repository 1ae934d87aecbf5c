// The battle HUD: wave label and warnings, the rewards and progress that victory and defeat store, the
// analytics events, speed, pause, the way back to the menu and the defeat's retry.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/ingame.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_json.h"
#include "engine/core/world.h"
#include "engine/store/analytics_sinks.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "engine/view/screen.h"
#include "support/recording_store.h"

using battle::ingame;

namespace {

using engine::GameObject;

// Tests the ingame component alone, on a HUD built by hand in an otherwise empty world.
// new_battle() makes the labels, panels and warning signs and runs the set-up; the tests then call
// the component's methods directly and read the results from the preferences, the analytics
// events, the clock's speed and the recorded scene loads. Starting values have to be stored before
// new_battle(), because the set-up already reports from them. Several battles may follow one
// another in a test and share the same store, so progress adds up across them.
class Hud : public ::testing::Test {
 protected:
  // Preferences and analytics are global. The previous analytics sink is kept so that the
  // destructor can put it back, while the preferences are simply replaced by an empty store.
  Hud() {
    engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
    previous_analytics_ = engine::install_analytics(std::make_unique<engine::MemoryAnalytics>());
    // Only notes the index, so asking for a scene leaves the HUD under test in place.
    world.set_scene_loader([this](engine::World&, int index) { loaded_scenes.push_back(index); });
  }
  ~Hud() override {
    engine::install_analytics(std::move(previous_analytics_));
    engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
  }

  // A battle scene's HUD with its labels, panels and warnings; its set-up runs at once.
  ingame& new_battle() {
    GameObject& o = world.create("Hud");
    ingame& hud = o.add_component<ingame>();
    hud.wavenum = &text_child(o, "WaveLabel");
    hud.win = &world.create("Victory", &o);
    hud.keytxt = &text_child(*hud.win, "Keys");
    hud.cointxt = &text_child(*hud.win, "Gems");
    hud.lose = &world.create("Defeat", &o);
    hud.cointxt1 = &text_child(*hud.lose, "Gems");
    hud.quit = &world.create("Quit", &o);
    // The panels start hidden, so one that is shown later was opened by the call under test.
    for (GameObject* panel : {hud.win.get(), hud.lose.get(), hud.quit.get()}) panel->set_active(false);
    // The order has to match ingame's kWaveWarning, kBossWarning and kCoinWarning, which index
    // warn.
    for (const char* name : {"Wave", "Boss", "Coins"}) {
      GameObject& sign = world.create(name, &o);
      sign.set_active(false);
      // A single state lasting 1.8 seconds, under the name that warning_shown() looks for.
      sign.add_component<engine::Animator>().states =
          engine::read_animator_states(engine::Json::parse(R"([{"name": "waveanim", "length": 1.8}])"));
      hud.warn.emplace_back(&sign);
    }
    // Set-up runs in this step, after all the fields above are bound. It also sends the start
    // event, which is why a battle with an outcome has two events.
    world.step();
    return hud;
  }
  engine::Text& text_child(GameObject& parent, const char* name) {
    return world.create(name, &parent).add_component<engine::Text>();
  }
  static bool shown(const engine::ObjectRef& o) { return o->active_self(); }
  // A sign counts as shown only when it is active and its animator is in the warning's state.
  static bool warning_shown(const ingame& hud, int index) {
    const GameObject& sign = *hud.warn[index];
    return sign.active_self() && sign.get<engine::Animator>()->current_state() == "waveanim";
  }
  // Reads -1 for a key that was not written, which tells "nothing stored" from a stored 0.
  static int stored(const char* key) { return engine::prefs().get_int(key, -1); }
  static void store(const char* key, int value) { engine::prefs().set_int(key, value); }
  static const std::vector<engine::AnalyticsEvent>& events() {
    // The cast holds only while the sink installed by the constructor is in place.
    return static_cast<engine::MemoryAnalytics&>(engine::analytics()).events();
  }

  engine::World world{5};
  // Scene indices in the order they were asked for: the menu is 0 and the battle 1.
  std::vector<int> loaded_scenes;

 private:
  std::unique_ptr<engine::Analytics> previous_analytics_;
};

TEST_F(Hud, TheWaveLabelCountsTheWaveAndItsRewardAndWarns) {
  ingame& hud = new_battle();
  // setwave1() changes the label alone, with no reward and no warning; setwave() below does all
  // three.
  hud.setwave1(1, 10);
  EXPECT_EQ(hud.wavenum->text, "Waves 1/10");
  EXPECT_EQ(hud.coincount, 0);
  EXPECT_FALSE(warning_shown(hud, ingame::kWaveWarning));
  hud.setwave(3, 10);
  EXPECT_EQ(hud.wavenum->text, "Waves 3/10");
  // Ten for each wave reached: 3 * 10.
  EXPECT_EQ(hud.coincount, 30);
  EXPECT_TRUE(warning_shown(hud, ingame::kWaveWarning));
  hud.warnboss();
  hud.warncoin();
  EXPECT_TRUE(warning_shown(hud, ingame::kBossWarning));
  EXPECT_TRUE(warning_shown(hud, ingame::kCoinWarning));
}

TEST_F(Hud, AWarningPlaysFromItsStartEachTime) {
  ingame& hud = new_battle();
  hud.warncoin();
  world.advance(1.0f);
  auto* animator = hud.warn[ingame::kCoinWarning]->get<engine::Animator>();
  // One second into the 1.8 second clip, so the 0 expected below can only come from a restart.
  EXPECT_GT(animator->state_time(), 0.9f);
  hud.warncoin();
  EXPECT_FLOAT_EQ(animator->state_time(), 0);
}

TEST_F(Hud, SetUpKeepsTheScreenAwakeAndReportsTheStartWithTheNextLevel) {
  store("flevel", 4);
  new_battle();
  EXPECT_TRUE(world.service<engine::Screen>().keep_awake);
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].name, "game_started");
  // The start reports the level about to be played, one more than the stored "flevel": 4 gives
  // "5".
  EXPECT_EQ(events()[0].level, "5");
}

TEST_F(Hud, VictoryBuzzesThePhoneOnce) {
  ingame& hud = new_battle();
  hud.winon();
  // Taking the vibration also clears it, so the 0 after the second call shows that no new one was
  // asked for.
  EXPECT_EQ(world.service<engine::Screen>().take_vibration(), 120);
  hud.winon();
  EXPECT_EQ(world.service<engine::Screen>().take_vibration(), 0) << "a battle is won once";
}

TEST_F(Hud, VictoryStoresTheRewardsShowsThemAndReportsTheWin) {
  store("flevel", 4);
  ingame& hud = new_battle();
  hud.setwave(7, 7);
  // Set to the fast speed first, so that the return to 1 is visible.
  world.set_time_scale(1.5f);
  hud.winon();
  // The number of keys is not fixed, so its range is checked here and then the label against the
  // stored value.
  const int keys = stored("tmpkey");
  EXPECT_GE(keys, 1);
  EXPECT_LE(keys, 4);
  EXPECT_EQ(hud.keytxt->text, std::to_string(keys));
  EXPECT_EQ(stored("tmpgem"), 70);
  EXPECT_EQ(hud.cointxt->text, "70");
  EXPECT_TRUE(shown(hud.win));
  EXPECT_TRUE(hud.done);
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
  // No level was stored, so the count goes from 0 to 1, while "flevel" goes from 4 to 5.
  EXPECT_EQ(stored("level"), 1);
  EXPECT_EQ(stored("flevel"), 5);
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1].name, "game_finished");
  EXPECT_TRUE(events()[1].won);
  EXPECT_EQ(events()[1].score, 0);
  EXPECT_EQ(events()[1].level, "5") << "the same number the start sent";
}

TEST_F(Hud, ASecondVictoryInTheSameBattleDoesNothing) {
  ingame& hud = new_battle();
  hud.setwave(2, 2);
  hud.winon();
  // Overwrites the reward of 2 * 10 = 20, so a second victory that stored it again would be
  // noticed.
  store("tmpgem", 0);
  hud.winon();
  EXPECT_EQ(stored("tmpgem"), 0);
  EXPECT_EQ(stored("level"), 1);
  EXPECT_EQ(events().size(), 2u);
}

TEST_F(Hud, DefeatStoresTheGemsCountsTheLossAndLeavesTheProgress) {
  store("flevel", 4);
  store("level", 6);
  store("lost", 1);
  ingame& hud = new_battle();
  hud.setwave(4, 10);
  // Starts from a stopped clock, to show that the defeat sets it running again.
  world.set_time_scale(0);
  hud.loseon();
  EXPECT_EQ(stored("tmpgem"), 40);
  EXPECT_EQ(hud.cointxt1->text, "40");
  EXPECT_TRUE(shown(hud.lose));
  EXPECT_FALSE(shown(hud.win));
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
  EXPECT_EQ(stored("lost"), 2);
  EXPECT_EQ(stored("tmpkey"), -1) << "no keys are won";
  EXPECT_EQ(stored("level"), 6);
  EXPECT_EQ(stored("flevel"), 4);
  ASSERT_EQ(events().size(), 2u);
  EXPECT_FALSE(events()[1].won);
  // The final event carries "flevel" as it stands after the outcome. A victory has moved it from 4
  // to 5, the number the start sent; a defeat leaves it at 4.
  EXPECT_EQ(events()[1].level, "4") << "one less than the start sent";
}

TEST_F(Hud, TheFirstOutcomeOfABattleIsItsOnlyOne) {
  ingame& won = new_battle();
  won.setwave(3, 3);
  won.winon();
  won.loseon();
  EXPECT_FALSE(shown(won.lose)) << "a last projectile cannot turn a victory into a defeat";
  EXPECT_EQ(stored("lost"), -1);

  // A second HUD in the same world and store: "level" already holds 1 from the first battle and
  // has to stay there.
  ingame& lost = new_battle();
  lost.setwave(3, 3);
  lost.loseon();
  lost.winon();
  EXPECT_FALSE(shown(lost.win)) << "enemies killed after a defeat do not win the battle";
  EXPECT_EQ(stored("level"), 1) << "only the first battle's victory";
  EXPECT_TRUE(lost.over());
}

// Wins from the defaults, one battle each: "level" loops 10 and 11, the stage counters wrap.
TEST_F(Hud, ProgressAdvancesWinByWinAsTheTableSays) {
  // Entry n is the value after win n + 1. "fakelvl" runs from 1 to 5, and passing 5 raises "stage"
  // and "fakestage" by one: the fifth win gives 1, 2 and 1. "fakestage" returns to 0 after 3, as
  // on the twentieth win, while "stage" goes on to 5.
  const int level[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10};
  const int fakelvl[] = {2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1};
  const int fakestage[] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 0};
  const int stage[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5};
  for (int win = 0; win < 20; ++win) {
    SCOPED_TRACE(win + 1);
    new_battle().winon();
    EXPECT_EQ(stored("level"), level[win]);
    EXPECT_EQ(stored("flevel"), win + 1);
    // The fallbacks are the counters' starting values, which apply as long as a key has not been
    // written.
    EXPECT_EQ(engine::prefs().get_int("fakelvl", 1), fakelvl[win]);
    EXPECT_EQ(engine::prefs().get_int("fakestage", 0), fakestage[win]);
    EXPECT_EQ(engine::prefs().get_int("stage", 1), stage[win]);
  }
}

TEST_F(Hud, AVictoryAtTheEndOfTheLastStageWrapsItsTheme) {
  // All the counters stand at their turning point: 11 goes back to 10, 5 to 1 and 3 to 0. "stage"
  // has no turn and goes from 8 to 9.
  store("level", 11);
  store("fakelvl", 5);
  store("fakestage", 3);
  store("stage", 8);
  new_battle().winon();
  EXPECT_EQ(stored("level"), 10);
  EXPECT_EQ(stored("fakelvl"), 1);
  EXPECT_EQ(stored("fakestage"), 0);
  EXPECT_EQ(stored("stage"), 9);
}

TEST_F(Hud, CountersAtTheEndOfTheirRangeStayThereInsteadOfWrapping) {
  for (const char* key : {"level", "flevel", "fakelvl", "stage", "lost"}) store(key, INT_MAX);
  ingame& hud = new_battle();
  // One more than INT_MAX, so the reported number has to be worked out in a type wider than int.
  EXPECT_EQ(events().back().level, "2147483648");
  hud.winon();
  for (const char* key : {"level", "flevel", "fakelvl", "stage"}) EXPECT_EQ(stored(key), INT_MAX) << key;
  // "flevel" stays at INT_MAX after the win, and that is the number the final event sends.
  EXPECT_EQ(events().back().level, "2147483647");
  // The loss needs a battle of its own, since the first one already has its outcome.
  new_battle().loseon();
  EXPECT_EQ(stored("lost"), INT_MAX);
}

// Each outcome's writes reach the store in one transaction: rewards and progress together or not at all.
TEST_F(Hud, EachOutcomeWritesInOneTransaction) {
  auto owned = std::make_unique<test_support::RecordingStore>();
  // The reference is taken before ownership moves to install_prefs() and is good until another
  // store is installed. It also hides the fixture's store() helper, hence the direct set_int()
  // below.
  test_support::RecordingStore& store = *owned;
  engine::install_prefs(std::move(owned));
  // At 5 the win also turns the stage, so "stage" and "fakestage" are among the writes being
  // checked.
  engine::prefs().set_int("fakelvl", 5);
  ingame& won = new_battle();
  // Drops what was written before the outcome, leaving only the victory's own writes.
  store.forget_writes();
  won.setwave(5, 5);
  won.winon();
  std::vector<std::string> keys;
  for (const auto& w : store.writes()) {
    keys.push_back(w.key);
    // Each write carries the number of its transaction; all of them have to match the latest one.
    EXPECT_EQ(w.transaction, store.transactions()) << w.key << " outside the victory's transaction";
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"tmpkey", "tmpgem", "level", "flevel", "stage", "fakestage", "fakelvl"}));

  ingame& lost = new_battle();
  store.forget_writes();
  // Counted just before the defeat, whose two writes must both fall into the very next
  // transaction.
  const int before = store.transactions();
  lost.loseon();
  ASSERT_EQ(store.writes().size(), 2u);
  for (const auto& w : store.writes()) EXPECT_EQ(w.transaction, before + 1) << w.key;
}

TEST_F(Hud, FastSpeedRunsTheBattleAtOneAndAHalfTimesTheClock) {
  ingame& hud = new_battle();
  struct Case {
    const char* what;
    double battle_seconds;  // in one second of frames
  } cases[] = {{"fast", 1.5}, {"normal", 1.0}, {"fast again", 1.5}};
  for (const Case& c : cases) {
    // Toggles once per case without a reset, so the order of the table matters: normal to fast,
    // back to normal, then fast again.
    hud.ToggleSpeed();
    const double before = world.time();
    // Sixty steps of 1/60 second make one second of the clock, which is 1.5 battle seconds at the
    // fast speed. The tolerance below covers the rounding of the sum.
    for (int frame = 0; frame < 60; ++frame) world.step(1.0f / 60);
    EXPECT_NEAR(world.time() - before, c.battle_seconds, 1e-4) << c.what;
  }
}

// Resume gives the battle back its chosen speed: the speed button shows it, and would lie otherwise.
TEST_F(Hud, PauseDuringFastSpeedResumesAtTheFastSpeed) {
  ingame& hud = new_battle();
  hud.ToggleSpeed();
  EXPECT_TRUE(hud.isFast);
  EXPECT_FLOAT_EQ(world.time_scale(), 1.5f);
  hud.quitgame();
  EXPECT_TRUE(shown(hud.quit));
  EXPECT_FLOAT_EQ(world.time_scale(), 0);
  // Asking for a speed while paused neither starts the clock nor changes the chosen speed, which
  // is still 1.5 after Resume.
  hud.ToggleSpeed1();
  EXPECT_FLOAT_EQ(world.time_scale(), 0) << "the dialog holds the clock";
  // quitgame() both opens and closes the dialog; this second call is Resume.
  hud.quitgame();
  EXPECT_FALSE(shown(hud.quit));
  EXPECT_FLOAT_EQ(world.time_scale(), 1.5f);
  hud.ToggleSpeed();
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
}

TEST_F(Hud, WithoutAQuitDialogThereIsNoPause) {
  ingame& hud = new_battle();
  // With no dialog to resume from, a stopped clock would hold the battle for good.
  hud.quit = nullptr;
  hud.quitgame();
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
}

TEST_F(Hud, TheWayBackLoadsTheMenuAtNormalSpeed) {
  ingame& hud = new_battle();
  world.set_time_scale(0);
  hud.mainscene();
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
  EXPECT_TRUE(loaded_scenes.empty()) << "at the end of the frame";
  world.step();
  EXPECT_EQ(loaded_scenes, std::vector<int>{0});
}

// Leaving loses the battle's rewards: the pause dialog's Menu asks first, and No keeps the battle paused.
TEST_F(Hud, LeavingFromThePauseDialogAsksOnce) {
  ingame& hud = new_battle();
  // new_battle() binds no question, so the tests that need one make it here, below the pause
  // dialog and hidden.
  hud.leave = &world.create("Leave", hud.quit.get());
  hud.leave->set_active(false);
  hud.quitgame();
  hud.askleave();
  world.step();
  EXPECT_TRUE(shown(hud.leave));
  EXPECT_TRUE(loaded_scenes.empty());
  hud.stay();
  world.step();
  EXPECT_FALSE(shown(hud.leave));
  EXPECT_TRUE(shown(hud.quit)) << "back to the pause dialog";
  EXPECT_FLOAT_EQ(world.time_scale(), 0) << "still paused";

  hud.askleave();
  hud.quitgame();
  EXPECT_FALSE(shown(hud.leave)) << "Resume puts the question away with the dialog";
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
  hud.quitgame();
  hud.askleave();
  // The answer Yes. The list below holds a single load, so asking the question twice loaded
  // nothing by itself.
  hud.mainscene();
  world.step();
  EXPECT_EQ(loaded_scenes, std::vector<int>{0});
}

// The end panel covers the pause dialog, which would stop the clock unseen beneath it.
TEST_F(Hud, AfterTheOutcomeThereIsNoPause) {
  // Runs the same check after each outcome through a pointer to the method, with a new battle each
  // time.
  for (void (ingame::*outcome)() : {&ingame::winon, &ingame::loseon}) {
    ingame& hud = new_battle();
    (hud.*outcome)();
    hud.quitgame();
    EXPECT_FALSE(shown(hud.quit));
    EXPECT_FLOAT_EQ(world.time_scale(), 1);
  }
}

// With nothing to lose, or nothing to ask with, the pause dialog's Menu leaves at once.
TEST_F(Hud, WithoutRewardsAtStakeOrAQuestionTheWayBackLeavesAtOnce) {
  struct Case {
    const char* what;
    // False leaves the HUD without its question, and a null outcome below means the battle is
    // still being played.
    bool has_question;
    void (ingame::*outcome)();
  } cases[] = {{"no question", false, nullptr},
               {"after a victory", true, &ingame::winon},
               {"after a defeat", true, &ingame::loseon}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so earlier loads are cleared to let each case show exactly one.
    loaded_scenes.clear();
    ingame& hud = new_battle();
    if (c.has_question) {
      hud.leave = &world.create("Leave", hud.quit.get());
      hud.leave->set_active(false);
    }
    if (c.outcome) (hud.*c.outcome)();
    hud.quitgame();
    // The same call that raised the question in the test above has to load the menu here.
    hud.askleave();
    world.step();
    EXPECT_EQ(loaded_scenes, std::vector<int>{0});
    EXPECT_FLOAT_EQ(world.time_scale(), 1);
  }
}

// The next battle writes its own pending rewards over these, so Retry puts the lost battle's gems into the
// wallet before it opens the battle again; the level, unchanged by the defeat, is the same.
TEST_F(Hud, RetryBanksTheDefeatsGemsAndOpensTheBattleAgain) {
  store("level", 4);
  store("gem", 50);
  store("key", 2);
  // Keys left pending from earlier; the defeat adds none, yet the retry must carry them over.
  store("tmpkey", 3);
  ingame& hud = new_battle();
  hud.ToggleSpeed();
  hud.setwave(3, 5);
  hud.loseon();
  ASSERT_EQ(stored("tmpgem"), 30);
  hud.retry();
  // 50 + 3 * 10 = 80 gems, and 2 + 3 = 5 keys below. The pending amounts go to 0 so that they
  // cannot be credited again.
  EXPECT_EQ(stored("gem"), 80);
  EXPECT_EQ(stored("tmpgem"), 0);
  EXPECT_EQ(stored("key"), 5) << "keys still pending go to the wallet too";
  EXPECT_EQ(stored("tmpkey"), 0);
  EXPECT_EQ(stored("level"), 4);
  world.step();
  // The load comes with the step after retry(), and it is the battle's scene, not the menu's.
  EXPECT_EQ(loaded_scenes, std::vector<int>{1});
  EXPECT_FLOAT_EQ(world.time_scale(), 1) << "the next battle starts at normal speed";
}

}  // namespace
