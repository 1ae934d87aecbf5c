// The main menu: what a fresh store and a returning player see, the pending rewards that pop up and land,
// the base health offer, the stage sliders, the one-shot leaderboard, the profile and the stakes.
#include <gtest/gtest.h>

#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/view/screen.h"
#include "menu_world.h"
#include "meta/scene_parts.h"
#include "support/recording_store.h"

namespace {

using meta_test::MenuWorld;

// Tests store the player's amounts, call build() and start(), then advance the world to the moment
// they check. Whatever start() reads has to be stored before it. Where a test needs a second visit
// to the menu, it makes another MenuWorld over the same store, so only stored values pass from one
// visit to the next.
class Menu : public ::testing::Test, public MenuWorld {
 protected:
  engine::ScopedPreferenceStore prefs;

  // The menu holds no reference to the level label, so it is found under the player slider.
  std::string badge() { return meta::label_in(&main->playerSlider->object())->text; }
};

TEST_F(Menu, AFreshStoreSendsThePlayerToTheTutorialBattle) {
  build();
  // Kept through the scene change, so that what the set-up showed can still be read.
  world.keep_across_scenes(main->object());
  start();
  EXPECT_TRUE(shown(main->tut));
  EXPECT_TRUE(shown(main->hexload)) << "the loading cover stays over the menu while the battle loads";
  // Scene 1 is the battle. The store holds no level here, and that alone makes start() leave the
  // menu.
  EXPECT_EQ(loaded_scenes, std::vector<int>{1});
  EXPECT_FLOAT_EQ(main->lvlslider->value, 0.0f) << "no battle of the stage won yet";
  EXPECT_EQ(badge(), "0");
  EXPECT_FLOAT_EQ(main->playerSlider->value, 0.5f) << "half way to the first reward, at level 1";
  EXPECT_EQ(text(main->gemt), "50");
  EXPECT_EQ(text(main->keytext), "0");
  // 75 is the base health when none is stored, and 80 is what one purchase of 5 would make it.
  EXPECT_EQ(text(main->healthtxt), "75 >> 80");
  EXPECT_EQ(text(main->faketxt), "Battle 1 of 5 in this stage");
  EXPECT_EQ(text(main->stagename), "0. Meadow Gate");
  EXPECT_EQ(main->editettxt->text, "LoneRanger");
}

TEST_F(Menu, AReturningPlayerStaysWithTheLoadingCoverGone) {
  // level and flevel differ on purpose: the badge and the stage name must show 7, the flevel, and
  // not 4.
  store("level", 4);
  store("flevel", 7);
  store("fakelvl", 3);
  store("fakestage", 1);
  engine::prefs().set_float("hp", 82.5f);
  build();
  start();
  world.step();
  EXPECT_TRUE(loaded_scenes.empty());
  EXPECT_FALSE(shown(main->hexload));
  EXPECT_FALSE(shown(main->tut));
  // fakelvl is the number of the battle to play, so 3 means two won: 2 / 5 = 0.4, while the label
  // says battle 3. fakestage separately picks the stage's name.
  EXPECT_FLOAT_EQ(main->lvlslider->value, 0.4f) << "two battles of five won in this stage";
  EXPECT_EQ(badge(), "7");
  EXPECT_EQ(text(main->stagename), "7. Ember Pass");
  EXPECT_EQ(text(main->faketxt), "Battle 3 of 5 in this stage");
  EXPECT_EQ(text(main->healthtxt), "82.5 >> 87.5");
}

struct Pending {
  int tmpkey;
  int tmpgem;
};

class PendingRewards : public Menu, public ::testing::WithParamInterface<Pending> {};

// The checks at 0.45, 0.55, 1.45 and 1.55 seconds sit on both sides of the pop-up and of the
// landing, so either one coming a tenth of a second early or late fails.
TEST_P(PendingRewards, PopUpAtHalfASecondAndLandAtOneAndAHalf) {
  const Pending p = GetParam();
  store("level", 2);
  store("key", 5);
  store("tmpkey", p.tmpkey);
  store("tmpgem", p.tmpgem);
  build();
  start();
  world.advance(0.45f);
  EXPECT_FALSE(shown(main->keyadd));
  EXPECT_FALSE(shown(main->gemadd));
  world.advance(0.1f);
  EXPECT_EQ(shown(main->keyadd), p.tmpkey > 0);
  EXPECT_EQ(shown(main->gemadd), p.tmpgem > 0);
  if (p.tmpkey > 0) {
    engine::Text* amount = meta::label_in(main->keyadd.get());
    EXPECT_EQ(amount->text, "+" + std::to_string(p.tmpkey));
    EXPECT_EQ(shown_children(&amount->object()), p.tmpkey) << "one key icon per key";
  }
  if (p.tmpgem > 0) {
    EXPECT_EQ(meta::label_in(main->gemadd.get())->text, "+" + std::to_string(p.tmpgem)) << "the gems won";
  }
  world.advance(0.9f);
  EXPECT_EQ(text(main->keytext), "5") << "the labels change only when the credit lands";
  EXPECT_EQ(text(main->gemt), "50");
  EXPECT_EQ(stored("tmpkey"), p.tmpkey);
  world.advance(0.1f);
  EXPECT_EQ(stored("key"), 5 + p.tmpkey);
  // The fallback of 50 is a fresh player's wallet; with no gems pending, the key may never have
  // been written.
  EXPECT_EQ(stored("gem", 50), 50 + p.tmpgem);
  EXPECT_EQ(stored("tmpkey"), 0);
  EXPECT_EQ(stored("tmpgem"), 0);
  EXPECT_EQ(text(main->keytext), std::to_string(5 + p.tmpkey));
  EXPECT_EQ(text(main->gemt), std::to_string(50 + p.tmpgem));
  world.advance(3);
  EXPECT_EQ(stored("key"), 5 + p.tmpkey) << "a credit lands once";
}

// Each amount alone, both together, and neither. With 2 keys and 30 gems, the wallet ends at 7
// keys and 80 gems.
INSTANTIATE_TEST_SUITE_P(Amounts, PendingRewards,
                         ::testing::Values(Pending{3, 0}, Pending{0, 40}, Pending{2, 30}, Pending{0, 0}));

TEST_F(Menu, AMenuLeftBeforeTheCreditLandsCreditsAtTheNextVisit) {
  store("level", 2);
  store("tmpgem", 30);
  {
    // This visit ends with its block at 1.0 second, after the pop-up and before the landing. The
    // scheduled credit goes with its world, and the 30 gems stay pending in the store.
    MenuWorld first;
    first.build();
    first.start();
    first.world.advance(1.0f);
  }
  EXPECT_EQ(stored("tmpgem"), 30);
  // The fixture's own world is the second visit; it finds the amount still pending and schedules
  // the credit again: 50 + 30 = 80.
  build();
  start();
  world.advance(1.6f);
  EXPECT_EQ(stored("gem"), 80);
  EXPECT_EQ(stored("tmpgem"), 0);
}

TEST_F(Menu, EachCreditIsOneTransaction) {
  // The scoped store below owns this object; the raw pointer is kept only to read the recorded
  // writes and is valid as long as scoped lives.
  auto* recording = new test_support::RecordingStore();
  engine::ScopedPreferenceStore scoped{std::unique_ptr<engine::PreferenceStore>(recording)};
  store("level", 2);
  store("tmpkey", 2);
  store("tmpgem", 20);
  build();
  start();
  // Forgets the writes made by the test and the set-up, so that those left to examine come from
  // the credits.
  recording->forget_writes();
  world.advance(1.6f);
  // Zero means that no write was seen, so the checks against 0 fail if a credit never lands, where
  // two equal zeros would pass.
  int gem = 0, tmpgem = 0, key = 0, tmpkey = 0;
  for (const auto& write : recording->writes()) {
    if (write.key == "gem") gem = write.transaction;
    if (write.key == "tmpgem") tmpgem = write.transaction;
    if (write.key == "key") key = write.transaction;
    if (write.key == "tmpkey") tmpkey = write.transaction;
  }
  EXPECT_NE(gem, 0);
  EXPECT_EQ(gem, tmpgem);
  EXPECT_NE(key, 0);
  EXPECT_EQ(key, tmpkey);
  // Wallet and pending amount change together for each currency, but keys and gems are two
  // separate transactions.
  EXPECT_NE(key, gem);
}

struct HealthCase {
  int gem;
  int gem_after;
  float hp_after;
  const char* label;
};

class BaseHealth : public Menu, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(BaseHealth, CostsOneHundredAndFiftyGemsForFiveMore) {
  const HealthCase c = GetParam();
  store("level", 1);
  store("gem", c.gem);
  build();
  start();
  main->addhealth();
  EXPECT_EQ(stored("gem"), c.gem_after);
  // The fallback covers the row that buys nothing, where no health need be stored.
  EXPECT_FLOAT_EQ(engine::prefs().get_float("hp", 75), c.hp_after);
  EXPECT_EQ(text(main->healthtxt), c.label);
  EXPECT_EQ(text(main->gemt), std::to_string(c.gem_after));
}

// 149 gems are one short, so nothing changes. 150 are just enough and leave 0. 400 would pay for
// two, but one call buys one and leaves 250.
INSTANTIATE_TEST_SUITE_P(Gems, BaseHealth,
                         ::testing::Values(HealthCase{149, 149, 75.0f, "75 >> 80"},
                                           HealthCase{150, 0, 80.0f, "80 >> 85"},
                                           HealthCase{400, 250, 80.0f, "80 >> 85"}));

struct StageCase {
  int trophy;
  std::vector<std::string> texts;
  std::vector<float> values;
  std::vector<bool> open;
  int strip_stage;
};

class Stages : public Menu, public ::testing::WithParamInterface<StageCase> {};

// Trophies fill the stages in turn. With needs of 10, 20 and 30, 15 trophies fill the first and
// put 5 in the second, 5 / 20 = 0.25. A stage opens once those before it are full: 30 trophies
// open the third, though it still shows 0/30.
TEST_P(Stages, OpenWithTrophiesAndTheStripShowsTheLastOpenOne) {
  const StageCase c = GetParam();
  store("level", 1);
  store("trophy", c.trophy);
  build();
  start();
  EXPECT_EQ(text(main->trophynumtxt), std::to_string(c.trophy));
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(meta::label_in(&main->sliders[i]->object())->text, c.texts[i]);
    EXPECT_FLOAT_EQ(main->sliders[i]->value, c.values[i]);
    engine::GameObject* find = main->findbuttons[i].get();
    EXPECT_EQ(shown(find->child(1)), !c.open[i]) << "lock cover";
    EXPECT_EQ(find->get<engine::Button>()->interactable, c.open[i]);
  }
  // The needs add up: the second stage opens at 10 trophies, the third at 10 + 20.
  EXPECT_EQ(meta::label_in(main->findbuttons[1]->child(1))->text, "10 trophies");
  EXPECT_EQ(meta::label_in(main->findbuttons[2]->child(1))->text, "30 trophies");
  EXPECT_FLOAT_EQ(main->xfirst, 40);
  // Each stage moves the strip 300 to the left of its first position, 40: stage 1 puts it at -260
  // and stage 2 at -560. The height of 12 must not change.
  EXPECT_FLOAT_EQ(main->content->anchored_position.x, 40 - 300.0f * static_cast<float>(c.strip_stage));
  EXPECT_FLOAT_EQ(main->content->anchored_position.y, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Trophies, Stages,
    ::testing::Values(StageCase{0, {"0/10", "0/20", "0/30"}, {0, 0, 0}, {true, false, false}, 0},
                      StageCase{15, {"10/10", "5/20", "0/30"}, {1, 0.25f, 0}, {true, true, false}, 1},
                      StageCase{30, {"10/10", "20/20", "0/30"}, {1, 1, 0}, {true, true, true}, 2}));

TEST_F(Menu, TheLeaderboardShowsOnceAfterAMatch) {
  store("level", 1);
  store("gamefinish", 1);
  build();
  start();
  EXPECT_TRUE(shown(main->leader));
  EXPECT_EQ(stored("gamefinish"), 0);
  // The same store serves the next visit, so it is the cleared flag that keeps the panel hidden.
  MenuWorld next;
  next.build();
  next.start();
  EXPECT_FALSE(shown(next.main->leader));
}

TEST_F(Menu, TheProfileShowsTheStoredPictureAndTakesANewOneAndAName) {
  store("level", 1);
  store("oursprite", 2);
  store("trophy", 14);
  build();
  start();
  EXPECT_EQ(main->profileimage->glyph, "2");
  EXPECT_EQ(main->profileimageleader->glyph, "2");
  EXPECT_EQ(text(main->trophyleader), "14");
  main->setprof(1);
  EXPECT_EQ(stored("oursprite"), 1);
  EXPECT_EQ(main->profileimage->glyph, "1");
  EXPECT_EQ(main->profileimageleader->glyph, "2") << "the leaderboard's copy follows at the next set-up";
  // setname takes the name from the input field, so the text has to be there first.
  main->editettxt->set_text("Ann");
  main->setname();
  EXPECT_EQ(engine::prefs().get_string("playername"), "Ann");
}

// Indexes from a damaged store: nothing crashes, the display keeps what it shows, the store is untouched.
TEST_F(Menu, StoredIndexesOutOfRangeLeaveTheDisplayAsItIs) {
  store("level", 1);
  store("oursprite", 9);
  store("fakestage", 4);
  build();
  // Marked after build() and before start(), since start() is what draws the stored picture and
  // name. A mark still there afterwards shows that nothing was drawn over it.
  main->profileimage->glyph = "before";
  main->stagename->text = "before";
  start();
  EXPECT_EQ(main->profileimage->glyph, "before");
  EXPECT_EQ(text(main->stagename), "before");
  store("oursprite", -3);
  store("fakestage", -1);
  // A new menu is needed, because the negative indexes are read at set-up.
  MenuWorld again;
  again.build();
  again.start();
  EXPECT_EQ(stored("oursprite"), -3);
  EXPECT_EQ(stored("fakestage"), -1);
  // setprof stores the number even though no picture has it; only the display ignores it.
  main->setprof(12);
  EXPECT_EQ(stored("oursprite"), 12);
  EXPECT_EQ(main->profileimage->glyph, "before");
}

// The setters replace and do not add: setkey(2) over 9 pending keys leaves 2, not 11.
TEST_F(Menu, StakeSettersOverwriteThePendingAmounts) {
  store("level", 1);
  store("tmpkey", 9);
  build();
  start();
  main->settrophy(8);
  main->setkey(2);
  main->setgem(20);
  EXPECT_EQ(stored("tmptrophy"), 8);
  EXPECT_EQ(stored("tmpkey"), 2);
  EXPECT_EQ(stored("tmpgem"), 20);
}

TEST_F(Menu, AsksForSixtyFramesASecondAndPlaysTheBattleWithThePlayButton) {
  store("level", 3);
  build();
  start();
  EXPECT_EQ(world.service<engine::Screen>().target_frame_rate, 60);
  // At level 3 the start loads no scene, so the single entry checked below comes from this call.
  main->loadsc();
  world.step();
  EXPECT_EQ(loaded_scenes, std::vector<int>{1});
}

// 2147483000 + 1000 is 353 more than an int can hold, so the wallet stops at 2147483647. The
// pending amount is emptied all the same: the excess is dropped and not credited again at the next
// visit.
TEST_F(Menu, AHugePendingCreditStopsAtTheLargestWallet) {
  store("level", 1);
  store("gem", 2147483000);
  store("tmpgem", 1000);
  build();
  start();
  world.advance(1.6f);
  EXPECT_EQ(stored("gem"), 2147483647);
  EXPECT_EQ(stored("tmpgem"), 0);
}

}  // namespace
