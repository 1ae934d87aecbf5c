// The timed match: who wins, what each outcome settles, the clock, the panels of a first match and
// what the display keeps when the store holds something it cannot show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/view/screen.h"
#include "social/CountdownTimer.h"
#include "social/clock_text.h"
#include "social/match_fixture.h"

namespace {

using social_test::MatchFixture;

// The inherited fixture serves tests of a single match. Tests that walk a table build a fresh
// MatchFixture for each case instead, because a settled match counts nothing more and cannot be
// played again.
class Match : public ::testing::Test, public MatchFixture {
 protected:
  // addourcstm raises both the player's count and the total, addcstm the total alone, so serve(2,
  // 2) leaves a total of 4. Call it after open_match, which sets the timer.
  void serve(int ours, int partners) {
    for (int i = 0; i < ours; ++i) timer->addourcstm();
    for (int i = 0; i < partners; ++i) timer->addcstm();
  }
  // Call it before open_match for whatever the set-up reads, such as the level and the picture
  // indexes.
  void preset(std::initializer_list<std::pair<const char*, int>> values) {
    for (auto [key, value] : values) store().set_int(key, value);
  }
};

// The share is the player's count over the total, and exactly half is enough: 2 of 4 gives 0.5 and
// wins, 1 of 3 gives about 0.33 and loses.
TEST_F(Match, HalfTheCustomersOrMoreWins) {
  struct Case {
    int ours, partners;
    bool won;
  } cases[] = {{2, 2, true}, {1, 2, false}, {3, 1, true}, {0, 4, false}, {5, 0, true}};
  for (const Case& c : cases) {
    MatchFixture match;
    match.open_match();
    for (int i = 0; i < c.ours; ++i) match.timer->addourcstm();
    for (int i = 0; i < c.partners; ++i) match.timer->addcstm();
    EXPECT_EQ(match.timer->total, c.ours + c.partners);
    EXPECT_FLOAT_EQ(match.share->value, static_cast<float>(c.ours) / (c.ours + c.partners));
    match.play_to_the_end();
    EXPECT_EQ(match.winpanel->active_self(), c.won) << c.ours << " of " << c.ours + c.partners;
    EXPECT_EQ(match.losepanel->active_self(), !c.won) << c.ours << " of " << c.ours + c.partners;
  }
}

// With a total of 0 there is no share to work out, so the slider keeps the value set here and the
// same half mark decides: 0 loses, 0.5 wins.
TEST_F(Match, WithNobodyServedTheSlidersStartingValueDecides) {
  for (auto [start, won] : {std::pair{0.0f, false}, {0.5f, true}}) {
    MatchFixture match;
    match.open_match();
    match.share->value = start;
    match.play_to_the_end();
    EXPECT_EQ(match.winpanel->active_self(), won) << start;
  }
}

// A loss takes the stake and gives one trophy back: 10 - 5 + 1 = 6, and 5 - 5 + 1 = 1. A player
// with fewer trophies than the stake keeps them all, so 3 with 5 at stake stays 3.
TEST_F(Match, ALossForfeitsTheKeysCostsTrophiesAndLeavesTheGemsForTheMenu) {
  struct Case {
    int trophy, stake, after;
  } cases[] = {{10, 5, 6}, {3, 5, 3}, {5, 5, 1}};
  for (const Case& c : cases) {
    MatchFixture match;
    for (auto [key, value] : {std::pair{"trophy", c.trophy},
                              {"tmptrophy", c.stake},
                              {"tmpkey", 3},
                              {"tmpgem", 20},
                              {"key", 2},
                              {"gem", 100},
                              {"level", 4}}) {
      match.store().set_int(key, value);
    }
    match.open_match();
    match.timer->addourcstm();
    match.timer->addcstm();
    match.timer->addcstm();
    match.play_to_the_end();
    EXPECT_EQ(match.stored("trophy"), c.after) << c.trophy << " with " << c.stake << " at stake";
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(match.stored("tmpkey", -1), 0);
    EXPECT_EQ(match.stored("tmpgem"), 20);
    EXPECT_EQ(match.stored("key"), 2);
    EXPECT_EQ(match.stored("gem"), 100);
    EXPECT_EQ(match.stored("level"), 4);
    EXPECT_EQ(match.stored("gamefinish"), 1);
    EXPECT_EQ(match.stored("tmptrophy"), c.stake) << "the next stake overwrites it";
  }
}

// Each stake is added to its balance: gems 100 + 20, keys 2 + 3, trophies 10 + 5. The gem and key
// stakes then go to 0, so the menu has nothing left to credit, while the trophy stake stays.
TEST_F(Match, AWinCreditsTheStakesAndShowsThem) {
  preset({{"gem", 100}, {"tmpgem", 20}, {"key", 2}, {"tmpkey", 3}, {"trophy", 10}, {"tmptrophy", 5}, {"level", 4}});
  open_match();
  serve(2, 2);
  play_to_the_end();
  EXPECT_EQ(stored("gem"), 120);
  EXPECT_EQ(stored("key"), 5);
  EXPECT_EQ(stored("trophy"), 15);
  EXPECT_EQ(stored("tmpgem", -1), 0);
  EXPECT_EQ(stored("tmpkey", -1), 0);
  EXPECT_EQ(stored("tmptrophy"), 5);
  EXPECT_EQ(stored("gamefinish"), 1);
  EXPECT_EQ(stored("level"), 5);
  // The labels show what was won and not the new balances, and the customer line gives the
  // player's own 2 out of the 4 served.
  EXPECT_EQ(gems->text, "20");
  EXPECT_EQ(keys->text, "3");
  EXPECT_EQ(totalserved->text, "Total Customers: 2");
}

// One customer for the player is a share of 1 of 1, hence a win. Level 15 still moves up to 16;
// from 16 on, however high, the next level is 2.
TEST_F(Match, AWonLevelPastSixteenStartsAgainAtTwo) {
  for (auto [before, after] : {std::pair{15, 16}, {16, 2}, {40, 2}, {0, 1}}) {
    MatchFixture match;
    match.store().set_int("level", before);
    match.open_match();
    match.timer->addourcstm();
    match.play_to_the_end();
    EXPECT_EQ(match.stored("level"), after) << before;
  }
}

TEST_F(Match, TheOutcomeIsSettledInTheFrameAfterTheClockReachesZero) {
  open_match();
  serve(1, 0);
  // Less than a frame is left, so the first step takes the clock to zero and the second one
  // settles the match.
  timer->timeRemaining = 0.01f;
  world.step();
  EXPECT_FALSE(timer->finish);
  EXPECT_EQ(clock->text, "00:00");
  EXPECT_FALSE(store().has_key("gamefinish"));
  world.step();
  EXPECT_TRUE(timer->finish);
  EXPECT_FALSE(timer->isCountingDown);
  EXPECT_EQ(timer->timeRemaining, 0);
  EXPECT_EQ(stored("gamefinish"), 1);
}

TEST_F(Match, TheClockRunsOutAfterOneHundredAndEightySeconds) {
  open_match();
  // With the set-up frame this leaves a little under half a second. The label drops the fraction
  // and reads 00:00 while the match is still running.
  world.advance(179.5f);
  EXPECT_FALSE(timer->finish);
  EXPECT_EQ(clock->text, "00:00");
  world.advance(0.6f);
  EXPECT_TRUE(timer->finish);
}

// A match lasts three minutes, longer than many phones wait before they dim.
TEST_F(Match, KeepsTheScreenAwakeFromItsStart) {
  // Checked before the match opens, so that the later true can only come from the match.
  ASSERT_FALSE(world.service<engine::Screen>().keep_awake);
  open_match();
  EXPECT_TRUE(world.service<engine::Screen>().keep_awake);
  world.advance(90);
  EXPECT_TRUE(world.service<engine::Screen>().keep_awake);
}

TEST_F(Match, AHeldClockEndsNothing) {
  open_match();
  // The set-up frame has already run, so the clock stands at 180 s less one frame. The 200 s that
  // follow would outlast a whole match if it were counting.
  timer->isCountingDown = false;
  world.advance(200);
  EXPECT_FALSE(timer->finish);
  EXPECT_NEAR(timer->timeRemaining, 180 - engine::World::kDefaultFrame, 1e-3f);
}

// Once finished, the timer ignores both counters and servercount: the total stays 2 and the share
// 0.5 although six more customers are sent.
TEST_F(Match, NothingIsCountedAfterTheEnd) {
  open_match();
  serve(1, 1);
  play_to_the_end();
  serve(3, 3);
  timer->servercount();
  EXPECT_EQ(timer->total, 2);
  EXPECT_EQ(timer->ourcstm, 1);
  EXPECT_FLOAT_EQ(share->value, 0.5f);
  // Read after the outcome is settled, so a second settlement in the next two seconds would show
  // as a difference.
  int trophies = stored("trophy");
  world.advance(2);
  EXPECT_EQ(stored("trophy"), trophies) << "settled once";
}

// Fractions are cut and not rounded, so 59.9 reads 00:59. A time below zero reads as zero, and
// minutes grow past two digits: 6000 / 60 = 100.
TEST(MatchClock, MinutesAndSecondsEachAtLeastTwoDigits) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{180, "03:00"}, {65.2f, "01:05"},   {59.9f, "00:59"}, {0.5f, "00:00"},
               {0, "00:00"},   {-0.016f, "00:00"}, {6000, "100:00"}};
  for (const Case& c : cases) EXPECT_EQ(social::clock_text(c.seconds), c.text) << c.seconds;
}

// The set-up frame puts the clock just under 180 s, which reads 02:59; 115 s later it is just
// under 65 s, which reads 01:04.
TEST_F(Match, TheClockLabelFollowsTheTimeLeft) {
  open_match();
  EXPECT_EQ(clock->text, "02:59");
  world.advance(115);
  EXPECT_EQ(clock->text, "01:04");
}

// No level is stored, so the match runs as level 0. A call every 45 s reveals one panel with its
// mask: the upgrades first, then the skills.
TEST_F(Match, AFirstMatchRevealsItsPanelsAtFortyFiveAndNinetySeconds) {
  open_match();
  EXPECT_FALSE(upgs->active_self());
  EXPECT_FALSE(skills->active_self());
  world.advance(44.9f);
  EXPECT_FALSE(upgs->active_self());
  world.advance(0.2f);
  EXPECT_TRUE(upgs->active_self());
  EXPECT_TRUE(mask2->active_self());
  EXPECT_FALSE(skills->active_self());
  // The advances add up to 90.0 s, and the set-up frame carries the match past the second call.
  world.advance(44.9f);
  EXPECT_TRUE(skills->active_self());
  EXPECT_TRUE(mask3->active_self());
  // Switched off by hand, since a panel revealed again at 135 s would bring its mask back.
  mask2->set_active(false);
  mask3->set_active(false);
  world.advance(46);
  EXPECT_FALSE(mask2->active_self()) << "the call at 135 s finds both panels shown";
  EXPECT_FALSE(mask3->active_self());
}

// Level 0 starts with both panels hidden and gets the first mask after 45 s. From level 1 on the
// panels are there from the start and no mask comes up; the drag hint belongs to level 1 alone.
TEST_F(Match, PanelsAndTheDragHintByLevel) {
  struct Case {
    int level;
    bool panels_at_start, hint;
  } cases[] = {{0, false, false}, {1, true, true}, {2, true, false}, {16, true, false}};
  for (const Case& c : cases) {
    MatchFixture match;
    match.store().set_int("level", c.level);
    match.open_match();
    EXPECT_EQ(match.upgs->active_self(), c.panels_at_start) << c.level;
    EXPECT_EQ(match.skills->active_self(), c.panels_at_start) << c.level;
    EXPECT_EQ(match.tutdrag->active_self(), c.hint) << c.level;
    EXPECT_TRUE(match.levels->child(c.level)->active_self()) << c.level;
    match.world.advance(46);
    EXPECT_EQ(match.mask2->active_self(), !c.panels_at_start) << c.level;
  }
}

TEST_F(Match, ThePlayersNamesAndPicturesComeFromTheStore) {
  store().set_string("playername", "Ann");
  store().set_string("otherplname", "Hawk");
  preset({{"oursprite", 2}, {"othersprite", 3}});
  open_match();
  EXPECT_EQ(ourname->text, "Ann");
  EXPECT_EQ(othername->text, "Hawk");
  EXPECT_EQ(ourpicture->glyph, "P2");
  EXPECT_EQ(otherpicture->glyph, "P3");
}

// The pairs sit just below and just past the valid ranges, four pictures (0 to 3) and seventeen
// levels (0 to 16), with one value far outside. The images keep their glyph and no level look is
// switched on.
TEST_F(Match, StoredIndexesItCannotShowLeaveTheDisplayAsItIs) {
  for (auto [picture, level] : {std::pair{-1, -1}, {4, 17}, {1000000, 1000000}}) {
    int bad = picture;
    MatchFixture match;
    match.store().set_int("oursprite", picture);
    match.store().set_int("othersprite", picture);
    match.store().set_int("level", level);
    match.open_match();
    EXPECT_EQ(match.ourpicture->glyph, "scene") << bad;
    EXPECT_EQ(match.otherpicture->glyph, "scene") << bad;
    for (int i = 0; i < MatchFixture::kLevelLooks; ++i) EXPECT_FALSE(match.levels->child(i)->active_self()) << bad;
  }
}

// Three of four is a share of 0.75, and 0.75 / 0.6 gives 1.25 s of rising. One frame less is
// expected, within two frames either way.
TEST_F(Match, TheWinPanelsSliderRisesToTheShareAtPointSixASecond) {
  open_match();
  serve(3, 1);
  play_to_the_end();
  float elapsed = 0;
  // The 3 s bound ends the loop if the slider stops short of the share.
  while (finishslider->value < share->value && elapsed < 3) {
    world.step();
    elapsed += engine::World::kDefaultFrame;
  }
  EXPECT_FLOAT_EQ(finishslider->value, 0.75f);
  EXPECT_NEAR(elapsed, 1.25f - engine::World::kDefaultFrame, 2 * engine::World::kDefaultFrame);
}

// Looks once a second and compares only the first and last sighting, so a burst seen in several
// looks in a row does no harm. Stopping at 175 s keeps the whole loop inside the match.
TEST_F(Match, ThePartnersEmojisBurstOnceEarlyAndOnceLate) {
  open_match();
  auto bursting = [this] {
    for (const engine::ParticleEffect* e : emojis) {
      if (e->is_playing()) return true;
    }
    return false;
  };
  std::vector<int> seconds_with_a_burst;
  for (int second = 1; second <= 175; ++second) {
    world.advance(1);
    if (bursting()) seconds_with_a_burst.push_back(second);
  }
  // Must stop the test here, because front and back of an empty vector are undefined.
  ASSERT_FALSE(seconds_with_a_burst.empty());
  EXPECT_GE(seconds_with_a_burst.front(), 40);
  EXPECT_LE(seconds_with_a_burst.front(), 91);
  EXPECT_GE(seconds_with_a_burst.back(), 100);
  EXPECT_LE(seconds_with_a_burst.back(), 161);
}

TEST_F(Match, TheBackButtonOpensTheMenu) {
  open_match();
  timer->sceneload();
  // The load is looked for after a further frame, where the fixture's loader has noted index 0.
  world.step();
  EXPECT_EQ(loaded_scenes, std::vector<int>{0});
}

}  // namespace
