// The tutorial component: which cells take a drop and whether the fight button works at each step, the
// reroll button that stays hidden once the tutorial hid it, and the cut-out masks shown one by one.
#include "battle/chest.h"
#include "battle_world.h"

using board::itemui;
using board::tile;

namespace battle_test {
namespace {

using engine::GameObject;

class Tutorial : public BattleWorld {
 protected:
  void SetUp() override {
    begin(1);
    cells = cells_of(1);
    for (tile* t : cells) tutorial->tiles.emplace_back(t);
    tutorial->tile1 = cells[2];
    tutorial->tile2 = cells[5];
  }
  // Which of the cells take a drop, as a string of 1 and 0.
  std::string open_cells() const {
    std::string out;
    for (tile* t : cells) out += accepts_drops(*t) ? '1' : '0';
    return out;
  }
  std::vector<tile*> cells;
};

TEST_F(Tutorial, EachStepOpensItsCellsAndHoldsOrFreesTheFight) {
  tutorial->step1deactive();
  EXPECT_EQ(open_cells(), "00100000");
  EXPECT_FALSE(fight_button->interactable);
  EXPECT_FALSE(fight_button->clickable());

  fight_button->interactable = true;
  tutorial->step2deactive();
  EXPECT_EQ(open_cells(), "00000000");
  EXPECT_TRUE(fight_button->interactable) << "step 2 leaves the fight button as it is";

  tutorial->step3deactive();
  EXPECT_EQ(open_cells(), "00000100");
  EXPECT_FALSE(fight_button->interactable);

  tutorial->step4deactive();
  EXPECT_EQ(open_cells(), "11111111");
}

TEST_F(Tutorial, TheMergeStepReleasesTheSecondOfferOnly) {
  store("tut", 2);
  battle->genrandom();
  std::vector<GameObject*> laid = live_offers();
  ASSERT_EQ(laid.size(), 3u);
  EXPECT_TRUE(laid[1]->get<itemui>()->no);
  tutorial->step3deactive();
  EXPECT_FALSE(laid[1]->get<itemui>()->no);
  EXPECT_TRUE(laid[2]->get<itemui>()->no) << "the third offer never comes free";
}

TEST_F(Tutorial, WithoutCellsOrButtonTheStepsChangeNothing) {
  tutorial->tiles.clear();
  tutorial->tile1 = nullptr;
  tutorial->tile2 = nullptr;
  tutorial->fightbtn = nullptr;
  tutorial->step1deactive();
  tutorial->step3deactive();
  EXPECT_EQ(open_cells(), "11111111");
}

TEST_F(Tutorial, TheRerollButtonStaysHiddenOnceTheTutorialHidIt) {
  chest->set_active(true);
  auto& lid = chest->add_component<battle::chest>();
  lid.starter = battle;
  lid.reroll = reroll_button;
  lid.open();
  EXPECT_TRUE(reroll_button->active_self()) << "outside the tutorial the chest brings the reroll button";

  store("tut", 1);
  chest->set_active(true);
  lid.open();
  EXPECT_FALSE(reroll_button->active_self());
  store("tut", 4);
  battle->fight();
  battle->stopfight();
  chest->set_active(true);
  lid.open();
  EXPECT_FALSE(reroll_button->active_self()) << "until the scene is loaded again";
  EXPECT_TRUE(tutorial->reroll_hidden());
}

class Masks : public Tutorial {
 protected:
  void give_masks(int count) {
    masks.clear();
    for (int k = 0; k < count; ++k) {
      GameObject& mask = world.create("Mask" + std::to_string(k));
      mask.set_active(false);
      masks.push_back(&mask);
      tutorial->masks.emplace_back(&mask);
    }
  }
  std::string shown_masks() const {
    std::string out;
    for (GameObject* m : masks) out += m->active_self() ? '1' : '0';
    return out;
  }
  std::vector<GameObject*> masks;
};

// Once the six hints have run out the help starts again from the first, so the button keeps working.
TEST_F(Masks, SixMasksShowOneAfterAnotherAndThenFromTheFirstAgain) {
  give_masks(6);
  const char* expected[] = {"100000", "010000", "001000", "000100", "000010", "000001", "100000", "010000"};
  const int stored_after[] = {1, 2, 3, 4, 5, 6, 1, 2};
  for (int call = 0; call < 8; ++call) {
    tutorial->nextmask();
    EXPECT_EQ(shown_masks(), expected[call]) << "call " << call + 1;
    EXPECT_EQ(stored("tutmenu"), stored_after[call]) << "call " << call + 1;
  }
}

// A stored step outside the masks there are starts from the first; without masks nothing changes.
TEST_F(Masks, AStepWithoutItsMaskStartsFromTheFirst) {
  struct Case {
    int masks;
    int tutmenu;
    const char* shown;
    int stored_after;
  } cases[] = {{0, 0, "", 0}, {3, 3, "100", 1}, {6, -4, "100000", 1}, {6, 7, "100000", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.masks << " masks at " << c.tutmenu);
    tutorial->masks.clear();
    give_masks(c.masks);
    store("tutmenu", c.tutmenu);
    tutorial->nextmask();
    EXPECT_EQ(shown_masks(), c.shown);
    EXPECT_EQ(stored("tutmenu"), c.stored_after);
  }
}

}  // namespace
}  // namespace battle_test
