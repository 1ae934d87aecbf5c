// The battle scene's HUD and offers as a player meets them: everything on screen, bound, and hidden or
// shown when it should be.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tile.h"
#include "engine/anim/animator.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "engine/input/pointer_gestures.h"
#include "engine/physics/collider.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/view/camera.h"
#include "engine/view/device.h"
#include "engine/view/screen.h"
#include "game/game.h"

using battle::ingame;
using battle::starter;
using battle::tutactivate;
using board::itemui;
using board::mover;
using board::tile;

namespace {

using engine::GameObject;

// Runs the real battle scene in a World and checks what a player would find on screen. open()
// stores a level and boots the scene, settle() lets it set itself up and finds its starter and
// ingame, and the tests then press buttons, keys and offers and read objects back by their scene
// paths. The two pointers belong to the scene now open, so a test that reloads the battle must
// call settle() again before using them. Preferences carry state from one scene to the next, which
// the reward and retry tests depend on.
class HudScene : public ::testing::Test {
 protected:
  // The preference store is global, so a test begins with an empty one in memory and the
  // destructor leaves another empty one behind; values such as "level" or "gem" cannot leak into
  // the next test.
  HudScene() { engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>()); }
  ~HudScene() override { engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>()); }

  // The level has to be stored before the boot, because the scene picks its layout from it: after
  // open(2) only battle->levels[2] is active. Tests that loop over cases call this again in the
  // same world, which replaces both pointers.
  void open(int level) {
    engine::prefs().set_int("level", level);
    game::boot(world, game::kBattleScene);
    settle();
  }
  // Lets a scene that has just opened set itself up, and finds its battle again.
  void settle() {
    // Time has to pass before the tests look at the scene. at(0) throws when the scene has no such
    // component, so a wrong scene fails here and not later through a null pointer.
    world.advance(0.5f);
    battle = world.all_of_type<starter>().at(0);
    hud = world.all_of_type<ingame>().at(0);
  }
  // Reads the amount as the player sees it, from the label's text; std::stoi throws if the text
  // does not begin with a number.
  int amount_on(const std::string& panel, const char* row) {
    return std::stoi(at("/Main Camera/Canvas/" + panel + "/Card/" + row + "/Amount").get<engine::Text>()->text);
  }
  // Throws instead of returning null, so a renamed or moved object fails the test with its path in
  // the message.
  GameObject& at(const std::string& path) {
    GameObject* found = world.find_path(path);
    if (!found) throw std::runtime_error("no " + path);
    return *found;
  }

  engine::World world{3};
  // Both point into the open scene and own nothing; they are null until settle() has run.
  starter* battle = nullptr;
  ingame* hud = nullptr;
};

// A rectangle on the screen with y growing upwards. The comparisons are strict, so boxes that only
// share an edge do not overlap: with one ending at x = 10 and the next starting there, 10 < 10 is
// false.
struct Box {
  float left, bottom, right, top;
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Projects the four corners of the collider's footprint, taken at the height of its centre, and
// returns the smallest upright box around them. All four are needed because the camera's view may
// turn or skew the footprint.
Box screen_box(const engine::Camera& camera, const engine::BoxCollider& box) {
  const engine::Vec3 centre = box.object().transform().local_to_world(box.center);
  const engine::Vec3 half = box.size * 0.5f;
  // Starts inside out, so that the first projected corner replaces all four edges through min and
  // max.
  Box out{1e9f, 1e9f, -1e9f, -1e9f};
  for (float dx : {-half.x, half.x}) {
    for (float dz : {-half.z, half.z}) {
      engine::Vec3 p = camera.world_to_screen(centre + engine::Vec3{dx, 0, dz});
      out = {std::min(out.left, p.x), std::min(out.bottom, p.y), std::max(out.right, p.x), std::max(out.top, p.y)};
    }
  }
  return out;
}

// Today the lower member of a pair or a fan stood half off the bottom edge.
TEST_F(HudScene, EveryOfferSitsWhollyOnScreenAndClearOfTheButtons) {
  open(3);
  engine::Camera& camera = *engine::Camera::main(world);
  const engine::Screen& screen = world.service<engine::Screen>();
  std::vector<Box> buttons;
  for (const char* name : {"Reroll", "Fight"}) {
    engine::ScreenRect r =
        at(std::string("/Main Camera/Canvas/BuildPanel/") + name).get<engine::RectTransform>()->screen_rect();
    // A ScreenRect holds a corner and a size, a Box holds edges: x 20 with width 100 becomes left
    // 20 and right 120.
    buttons.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
  }
  std::vector<engine::Template> offers = battle->itemp2;
  offers.push_back(battle->itemp);
  for (const engine::Template& offer : offers) {
    for (int point = 0; point < 4; ++point) {
      // Skips a combination when both sides agree: itemp at the group point, or an itemp2 offer at
      // another point. That leaves itemp at the ordinary points and the itemp2 offers at the group
      // point.
      if ((point == starter::kGroupPoint) == (offer.get() == battle->itemp.get())) continue;
      SCOPED_TRACE(offer.source + " at point " + std::to_string(point));
      GameObject* copy = world.instantiate(offer, battle->genpoints[point]->transform().position(),
                                           engine::Quat::identity(), battle->genparent.get());
      for (itemui* piece : copy->all_in_children<itemui>()) {
        // Measured at full scale, whatever scale the new copy starts with.
        piece->transform().set_local_scale(piece->fullscale);
        Box body = screen_box(camera, *piece->object().get<engine::BoxCollider>());
        EXPECT_GE(body.left, 0);
        EXPECT_GE(body.bottom, 0);
        EXPECT_LE(body.right, screen.width);
        EXPECT_LE(body.top, screen.height);
        for (const Box& button : buttons) EXPECT_FALSE(body.overlaps(button)) << piece->object().name;
      }
      // One offer at a time: the copy is destroyed and the world stepped before the next one is
      // made.
      world.destroy(*copy);
      world.step();
    }
  }
}

TEST_F(HudScene, TheHudIsBoundAndEveryWarningHidesAgainOncePlayed) {
  open(1);
  // These are assertions because the lines below dereference the pointers; a missing binding
  // should end the test, not crash it.
  ASSERT_TRUE(hud->wavenum && hud->keytxt && hud->cointxt && hud->cointxt1);
  ASSERT_TRUE(hud->win && hud->lose && hud->quit);
  EXPECT_FALSE(hud->win->active_self() || hud->lose->active_self() || hud->quit->active_self());
  EXPECT_EQ(hud->wavenum->text, "Waves 1/3");
  // One sign for each of the wave, boss and coin warnings, indexed by constants such as
  // ingame::kCoinWarning.
  ASSERT_EQ(hud->warn.size(), 3u);
  hud->warnwave();
  hud->warnboss();
  hud->warncoin();
  for (const engine::ObjectRef& sign : hud->warn) EXPECT_TRUE(sign->active_in_hierarchy()) << sign->name;
  // Two seconds have to be enough for all three warnings to play out and hide themselves.
  world.advance(2.0f);
  for (const engine::ObjectRef& sign : hud->warn) EXPECT_FALSE(sign->active_self()) << sign->name;
  hud->warncoin();
  EXPECT_TRUE(hud->warn[ingame::kCoinWarning]->active_self()) << "and shows again the next time";
}

TEST_F(HudScene, AnOfferThePlayerCannotPayForShowsTheCoinWarning) {
  open(1);
  battle->genrandom();
  // Gives the new offers time to settle before one of them is pressed.
  world.advance(0.5f);
  // Emptied only after the offers are out, so the press below meets an offer that is there but
  // cannot be paid for.
  battle->wavegen->coinstart = 0;
  GameObject& offer = *battle->genparent->child(0);
  // The press itself must reach the offer; the refusal shows in hascard staying false below.
  ASSERT_TRUE(engine::press(world, offer));
  GameObject& warning = *hud->warn[ingame::kCoinWarning];
  EXPECT_TRUE(warning.active_in_hierarchy());
  // The sign has to be playing its animation, not merely be active.
  EXPECT_EQ(warning.get<engine::Animator>()->current_state(), "waveanim");
  EXPECT_FALSE(battle->get<mover>()->hascard);
}

TEST_F(HudScene, TheSpeedPauseAndMenuButtonsWork) {
  open(1);
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Speed")));
  EXPECT_FLOAT_EQ(world.time_scale(), 1.5f);
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Pause")));
  EXPECT_FLOAT_EQ(world.time_scale(), 0);
  EXPECT_TRUE(hud->quit->active_self());
  // Escape clicks whichever button holds that key at the moment: Resume here, and No further down
  // while the leave question is up.
  ASSERT_TRUE(engine::click_button_for_key(world, "Escape"));
  EXPECT_FALSE(hud->quit->active_self());
  EXPECT_FLOAT_EQ(world.time_scale(), 1.5f) << "Resume keeps the chosen speed";

  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Pause")));
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Quit/Card/Menu")));
  GameObject& question = at("/Main Camera/Canvas/Leave");
  EXPECT_TRUE(question.active_self()) << "leaving asks first";
  EXPECT_EQ(at(question.path() + "/Card/Ribbon/Title").get<engine::Text>()->text, "Leave the battle?");
  EXPECT_EQ(at(question.path() + "/Card/Warning").get<engine::Text>()->text, "Its rewards are lost.");
  // Asking loads nothing; the battle is still the open scene.
  EXPECT_EQ(world.scene_index(), game::kBattleScene);
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Leave/Card/No")));
  EXPECT_FALSE(question.active_self());
  EXPECT_TRUE(hud->quit->active_self()) << "No goes back to the pause dialog";
  // Answering No must not start the clock, since the pause dialog is still up.
  EXPECT_FLOAT_EQ(world.time_scale(), 0);
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Quit/Card/Menu")));
  ASSERT_TRUE(engine::click_button_for_key(world, "Escape"));
  EXPECT_FALSE(question.active_self()) << "Escape answers No";
  EXPECT_TRUE(hud->quit->active_self());

  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Quit/Card/Menu")));
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Leave/Card/Yes")));
  EXPECT_EQ(world.scene_index(), game::kMenuScene);
  // The battle was paused at 0 when Yes was pressed, so the speed has to be put back or the menu
  // would stand still.
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
}

// The game only asks; the window and the page save or open the replay and switch the auto-player.
TEST_F(HudScene, ThePanelsReplayButtonsAskTheFrontend) {
  // The auto-player case has to stay last: the two checks after the loop read the state that its
  // press leaves behind.
  struct Case {
    const char* panel;
    const char* button;
    const char* ask;
  } cases[] = {{"Victory", "SaveReplay", "save-replay"},
               {"Defeat", "SaveReplay", "save-replay"},
               {"Quit", "SaveReplay", "save-replay"},
               {"Quit", "OpenReplay", "open-replay"},
               {"Quit", "AutoPlayer", "auto-player"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + "/" + c.button);
    // A new battle for each case, because a battle takes only one outcome and a press may close
    // the dialog.
    open(2);
    const std::string panel = c.panel;
    if (panel == "Quit") {
      ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Pause")));
    } else {
      panel == "Victory" ? hud->winon() : hud->loseon();
    }
    // Taking the asks also empties the list, so the comparison below sees only what this press
    // asked for.
    engine::take_frontend_asks(world);
    ASSERT_TRUE(engine::press(world, at(std::string("/Main Camera/Canvas/") + c.panel + "/Card/" + c.button)));
    EXPECT_EQ(engine::take_frontend_asks(world), std::vector<std::string>{c.ask});
  }
  // The last: handing play over closes the dialog.
  EXPECT_FALSE(hud->quit->active_self()) << "the auto-player goes on playing at once";
  // Closing the dialog must also undo the pause, which had set the clock to 0.
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
}

TEST_F(HudScene, TheVictoryAndDefeatPanelsShowTheirRewardsAndLeadToTheMenu) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "victory" : "defeat");
    open(2);
    // Ten gems a wave: reaching wave 4 gives 4 * 10 = 40, the amount expected on both panels.
    hud->setwave(4, 4);
    won ? hud->winon() : hud->loseon();
    GameObject& panel = won ? *hud->win : *hud->lose;
    ASSERT_TRUE(panel.active_self());
    EXPECT_EQ(at(panel.path() + "/Card/Gems/Amount").get<engine::Text>()->text, "40");
    if (won) {
      // The number of keys varies between victories, so the label is compared with the stored
      // amount and not with a fixed number.
      EXPECT_EQ(at(panel.path() + "/Card/Keys/Amount").get<engine::Text>()->text,
                std::to_string(engine::prefs().get_int("tmpkey")));
    }
    ASSERT_TRUE(engine::press(world, at(panel.path() + "/Card/Menu")));
    EXPECT_EQ(world.scene_index(), game::kMenuScene);
  }
}

// Retry plays the stored level again from its start: its layout, the stored health, the level's coins and
// no wave yet, with nothing left of the lost battle on screen.
TEST_F(HudScene, RetryOpensTheSameLevelAsAFreshBattle) {
  // Stored before the battle opens and expected again after the retry, although basehp is set to 4
  // in between.
  engine::prefs().set_float("hp", 80.5f);
  open(2);
  // Read before the fight can change it; the retried battle has to start with the same amount.
  const int level_coins = battle->coins();
  battle->fight();
  // Waits for the first wave, a second at a time and for 30 at most. The assertion below tells a
  // wave that came from a wait that ran out.
  for (int second = 0; second < 30 && battle->wavegen->wavecounter == 0; ++second) world.advance(1.0f);
  ASSERT_GT(battle->wavegen->wavecounter, 0);
  // Moves coins and health away from their starting values, so that a retry which kept the old
  // battle's state would show.
  battle->addcoin(17);
  battle->basehp = 4;
  // The base may already have fallen during the wait. The test needs the defeat panel either way,
  // and asks for the defeat only if the battle is still open.
  if (!hud->over()) hud->loseon();
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Defeat/Card/Retry")));
  EXPECT_EQ(world.scene_index(), game::kBattleScene);
  // Retry opened a new scene, so battle and hud have to be found again before they are read.
  settle();

  EXPECT_EQ(engine::prefs().get_int("level"), 2);
  for (int layout = 0; layout < static_cast<int>(battle->levels.size()); ++layout) {
    // Exactly one layout may be active, the one whose index is the stored level.
    EXPECT_EQ(battle->levels[layout]->active_self(), layout == 2) << "layout " << layout;
  }
  EXPECT_FLOAT_EQ(battle->basehp, 80.5f);
  EXPECT_EQ(battle->coins(), level_coins);
  EXPECT_EQ(battle->wavegen->wavecounter, 0);
  EXPECT_FALSE(hud->over());
  EXPECT_FALSE(hud->lose->active_self());
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
}

// The victory panel shows what the menu then puts into the wallet; a defeat retried before it keeps its gems.
TEST_F(HudScene, TheVictoryPanelShowsWhatTheMenuThenCredits) {
  engine::prefs().set_int("gem", 50);
  engine::prefs().set_int("key", 0);
  engine::prefs().set_int("claim", 99);  // no level reward in the menu's credit
  open(2);
  // A defeat on wave 2 leaves 2 * 10 = 20 gems pending; the retry has to add them to the 50 in the
  // wallet, which gives the 70 checked below.
  hud->setwave(2, 4);
  hud->loseon();
  ASSERT_TRUE(engine::click_button_for_key(world, "R")) << "R retries";
  // The load that the key asked for takes effect in this step; settle() must not look for the
  // battle before it.
  world.step();
  settle();
  hud->setwave(4, 4);
  hud->winon();
  const int gems = amount_on("Victory", "Gems");
  const int keys = amount_on("Victory", "Keys");
  EXPECT_EQ(gems, 40);
  EXPECT_GE(keys, 1);
  EXPECT_LE(keys, 4);
  EXPECT_EQ(engine::prefs().get_int("gem"), 70) << "the retried defeat's 20 gems are in the wallet already";

  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Victory/Card/Menu")));
  ASSERT_EQ(world.scene_index(), game::kMenuScene);
  // The menu pays the pending rewards out over time, so the wallet is read only after a few
  // seconds.
  world.advance(4.0f);
  // 70 + 40 = 110 gems: the first battle's reward is not paid a second time.
  EXPECT_EQ(engine::prefs().get_int("gem"), 70 + gems);
  EXPECT_EQ(engine::prefs().get_int("key"), keys);
  // The pending amounts must be cleared once credited, or the next visit to the menu would pay
  // them again.
  EXPECT_EQ(engine::prefs().get_int("tmpgem"), 0);
  EXPECT_EQ(engine::prefs().get_int("tmpkey"), 0);
}

// The tutorial's caption and hand go when its battle ends: they stood over the end panel's buttons.
TEST_F(HudScene, TheTutorialsGuideNeverCoversTheEndPanels) {
  // Both outcomes are tried, since each opens a panel of its own that the guide could cover.
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "victory" : "defeat");
    open(0);
    world.advance(1.0f);
    GameObject& caption = at("/Main Camera/Guide/Caption");
    ASSERT_TRUE(caption.active_in_hierarchy()) << "the tutorial speaks from its start";
    won ? hud->winon() : hud->loseon();
    world.advance(1.0f);
    // Asks for the whole hierarchy, so it does not matter whether the caption itself or an object
    // above it was hidden.
    EXPECT_FALSE(caption.active_in_hierarchy());
    EXPECT_FALSE(at("/Main Camera/Guide/Pointer").active_in_hierarchy());
  }
}

// The guide draws over every canvas: it stood over the pause dialog and the settings and credits
// opened from it.
TEST_F(HudScene, TheTutorialsGuideStepsAsideWhileThePauseDialogIsUp) {
  open(0);
  world.advance(1.0f);
  GameObject& guide = at("/Main Camera/Guide");
  ASSERT_TRUE(guide.active_in_hierarchy());
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Pause")));
  EXPECT_FALSE(guide.active_in_hierarchy()) << "under the pause dialog";
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Quit/Card/Credits")));
  EXPECT_FALSE(guide.active_in_hierarchy()) << "under the credits";
  // Closes the credits directly and leaves the pause dialog open beneath, so that Escape then
  // reaches Resume.
  engine::show(&at("/Main Camera/Canvas/Credits"), false);
  ASSERT_TRUE(engine::click_button_for_key(world, "Escape"));
  EXPECT_FALSE(hud->quit->active_self());
  EXPECT_TRUE(guide.active_in_hierarchy()) << "back once the dialog closes";

  hud->winon();
  world.advance(1.0f);
  // Pause opens no dialog once the battle is over, and this press must not be taken for closing
  // one, which would bring the guide back.
  ASSERT_TRUE(engine::press(world, at("/Main Camera/Canvas/Pause")));
  EXPECT_FALSE(guide.active_in_hierarchy()) << "a battle that has ended keeps it away";
}

TEST_F(HudScene, TheTutorialLevelHasItsCellsHandMasksAndHidesTheReroll) {
  open(0);
  // The tutorial's component sits on the same object as the starter.
  tutactivate& tutorial = *battle->get<tutactivate>();
  ASSERT_TRUE(tutorial.tile1 && tutorial.tile2);
  EXPECT_EQ(tutorial.tile1->object().name, "Tut1");
  EXPECT_EQ(tutorial.tile2->object().name, "Tut2");
  EXPECT_EQ(tutorial.tiles.size(), battle->levels[0]->all_in_children<tile>(true).size());
  // Variant 0 is the only one on offer in the tutorial level.
  EXPECT_EQ(battle->wavegen->itemavail, std::vector<int>{0});
  ASSERT_EQ(tutorial.masks.size(), 6u);
  for (const engine::ObjectRef& mask : tutorial.masks) EXPECT_FALSE(mask->active_self());
  engine::Animator& hand = *battle->hand;
  // play() must accept each state by name; a state missing from the hand's animator would fail
  // here with its name.
  for (const char* state : {"handtut1", "handtut2", "handfightbtn", "handchestopen"}) {
    EXPECT_TRUE(hand.play(state)) << state;
  }

  ASSERT_TRUE(engine::press(world, at("/Chest")));
  world.advance(0.5f);
  GameObject& reroll = at("/Main Camera/Canvas/BuildPanel/Reroll");
  EXPECT_FALSE(reroll.active_self());
  EXPECT_FALSE(engine::click_button_for_key(world, "R")) << "no key rerolls the fixed offers";
  // Moves the stored tutorial step on and ends a fight, then presses the chest again: neither may
  // bring Reroll back within the same scene.
  engine::prefs().set_int("tut", 4);
  battle->fight();
  battle->stopfight();
  world.advance(0.6f);
  ASSERT_TRUE(engine::press(world, at("/Chest")));
  EXPECT_FALSE(reroll.active_self()) << "kept hidden until the scene loads again";
}

TEST_F(HudScene, TheCarriedPieceMarksTheCellItWouldLandOn) {
  open(1);
  battle->genrandom();
  world.advance(0.5f);
  // Enough coins for the offer to be picked up; the coin warning test sets 0 to get the opposite.
  battle->wavegen->coinstart = 50;
  GameObject& offer = *battle->genparent->child(0);
  tile* free_cell = nullptr;
  for (tile* cell : battle->levels[1]->all_in_children<tile>()) {
    // Keeps the first cell that is neither filled nor blocked, so the drop below is a legal one.
    if (!free_cell && !cell->filled && !cell->blocked) free_cell = cell;
  }
  ASSERT_NE(free_cell, nullptr);
  engine::pointer_down(world, *engine::screen_point_of(world, offer));
  world.step();
  engine::Vec2 over = *engine::screen_point_of(world, free_cell->object());
  // The carried piece rides offsetY above the pointer, so the pointer goes that far below the
  // cell. With the cell at y = 400 and an offset of 100, the pointer moves to 300 and the piece is
  // over the cell.
  engine::pointer_move(world, {over.x, over.y - battle->get<mover>()->offsetY});
  world.step();
  GameObject& marker = at("/LandingMarker");
  EXPECT_TRUE(marker.active_self());
  // Only x and z are compared; the marker may lie at another height than the cell.
  EXPECT_NEAR(marker.transform().position().x, free_cell->transform().position().x, 1e-3f);
  EXPECT_NEAR(marker.transform().position().z, free_cell->transform().position().z, 1e-3f);
  // Released at the very point where the marker was checked, so the cell that fills has to be the
  // one that was marked.
  engine::pointer_up(world, {over.x, over.y - battle->get<mover>()->offsetY});
  world.step();
  EXPECT_FALSE(marker.active_self());
  EXPECT_TRUE(free_cell->filled);
}

}  // namespace
