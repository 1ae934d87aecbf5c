// Drag and drop through the pointer: pick-up and its coin test, the merge hint, the drop outcomes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/direction.h"
#include "board_world.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_effect.h"
#include "engine/input/input.h"
#include "engine/input/pointer_gestures.h"
#include "engine/physics/collider.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/view/screen.h"
#include "support/expect_near.h"

using board::itemui;
using board::tile;

namespace board_test {
namespace {

using engine::GameObject;
using engine::Vec3;
using test_support::expect_near;

// Plays whole pointer gestures against a small hexagonal board and checks what each one leaves
// behind: the piece's cell and position, the coins, the collider, the price tag and the tutorial
// state. A test places or offers pieces, lets the world settle, sets the coins and then drags,
// because the coin test happens at pick-up and the charge at the drop. Pieces refer to their cell
// and cells to their piece, so a landing is checked from both sides. The group tests reuse the
// same board with several pieces under one holder.
constexpr HexCoord kCore{0, 0};
constexpr HexCoord kAbove{0, 1};
constexpr HexCoord kRight{1, 0};
constexpr HexCoord kFar{0, 2};
const Vec3 kOfferPoint{0, 0, -9.2f};

bool collider_on(const GameObject& o) { return o.get<engine::Collider>()->enabled; }
bool pricetag_shown(const itemui& piece) { return piece.pricetag()->active_self(); }

Vec3 position_of(const itemui& piece) { return piece.object().transform().position(); }

class DragTest : public BoardWorld {
 protected:
  void SetUp() override {
    // 50 lies outside the values 1 to 3, at which placements and merges have side effects in the
    // tutorial test below, so the other tests see plain drops.
    set_tut(50);
    lay_board({kCore, kAbove, kRight, kFar, {1, 1}, {-1, 1}}, {board::kTop});
  }

  // Press on `from`, carry it over `to` and hold it there without letting go.
  void hold_over(GameObject& from, GameObject& to) {
    // Both objects must have a point on the screen, since the results are used directly. The
    // points are taken before the press, while nothing has moved yet.
    auto start = engine::screen_point_of(world, from);
    auto end = engine::screen_point_of(world, to);
    engine::pointer_down(world, *start);
    // The press gets a step of its own, so that the pick-up is handled before the pointer moves
    // away.
    world.step();
    engine::pointer_move(world, *end);
    world.step();
  }
  void release() {
    // Lets go wherever the last move left the pointer, so the drop hits whatever hold_over() or a
    // later move pointed at.
    engine::pointer_up(world, world.service<engine::Input>().position());
    world.step();
  }
};

TEST_F(DragTest, AnOfferCanBeTakenWithExactlyItsPriceButNotWithOneCoinLess) {
  struct Case {
    int coins;
    bool carried;
  } cases[] = {{7, true}, {6, false}};
  // The price is 7: with 7 coins the piece is carried and its tag goes away, with 6 it stays put,
  // the tag remains and the coin warning appears.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    set_allowed({0});
    itemui& offer = offer_piece(kOfferPoint, {7});
    settle();
    set_coins(c.coins);
    // The warning must be off before the press, or one left from before would be taken for this
    // case's answer.
    hide_coin_warning();
    engine::pointer_down(world, *engine::screen_point_of(world, offer.object()));
    world.step();
    EXPECT_EQ(drag->hascard, c.carried);
    EXPECT_EQ(coin_warning_shown(), !c.carried);
    EXPECT_EQ(pricetag_shown(offer), !c.carried);
    release();
    // The next case puts its offer at the same point, so this one has to go first or two pieces
    // would lie under the pointer.
    world.destroy(offer.object());
    world.step();
  }
}

TEST_F(DragTest, ABoughtOfferLandsOnAFreeCellAndIsChargedOnce) {
  set_allowed({0});
  itemui& offer = offer_piece(kOfferPoint, {7});
  settle();
  set_coins(10);
  ASSERT_TRUE(engine::drag(world, offer.object(), cell(kAbove).object()));
  // The 10 coins less the price of 7; a second charge could not leave 3.
  EXPECT_EQ(waves->coinstart, 3);
  EXPECT_EQ(offer.tile.get(), &cell(kAbove));
  EXPECT_TRUE(cell(kAbove).filled);
  EXPECT_EQ(cell(kAbove).itemui.get(), &offer);
  // A landed piece belongs to the board object and no longer to the place where it was offered.
  EXPECT_EQ(offer.object().parent(), board);
  expect_near(position_of(offer), cell_position(kAbove));
  EXPECT_TRUE(collider_on(offer.object()));
  EXPECT_FALSE(pricetag_shown(offer));
  EXPECT_TRUE(offer.placed->is_playing());
  EXPECT_FALSE(drag->hascard);
}

TEST_F(DragTest, APlacedPieceMovesForFreeWithNoCoinsAndFreesItsCell) {
  itemui& piece = place_piece(kAbove, {{}, 1});
  settle();
  // With no coins at all, a pick-up that asked a placed piece for its price would be refused and
  // the drag would fail.
  set_coins(0);
  ASSERT_TRUE(engine::drag(world, piece.object(), cell(kFar).object()));
  EXPECT_EQ(waves->coinstart, 0);
  EXPECT_FALSE(coin_warning_shown());
  EXPECT_EQ(piece.tile.get(), &cell(kFar));
  EXPECT_TRUE(cell(kFar).filled);
  EXPECT_FALSE(cell(kAbove).filled);
  // The old cell still names the piece; readers look at `filled` first.
  EXPECT_EQ(cell(kAbove).itemui.get(), &piece);
  // The occupant follows `filled`, so it is null here even though the cell's own reference still
  // points at the piece.
  EXPECT_EQ(cell(kAbove).occupant(), nullptr);
}

TEST_F(DragTest, TheMergeHintPlaysOverAnEqualPieceStopsOverGroundAndIgnoresOtherLevels) {
  // The braces give the connectors, the number and the level. A merge needs number and level to
  // agree, so {2, 1} fits the second piece but not the third, which is {2, 2}.
  itemui& carried = place_piece(kAbove, {{}, 2, 1});
  itemui& equal = place_piece(kRight, {{}, 2, 1});
  itemui& higher = place_piece(kFar, {{}, 2, 2});
  settle();
  // The effect watched is the one on the carried piece, not on the piece below it.
  engine::ParticleEffect& hint = *carried.joinp;

  hold_over(carried.object(), equal.object());
  EXPECT_TRUE(hint.is_playing());
  engine::pointer_move(world, *engine::screen_point_of(world, higher.object()));
  world.step();
  EXPECT_TRUE(hint.is_playing()) << "another level leaves the hint as it was";
  // Empty ground is what turns the hint off. The second visit to the higher piece then starts with
  // the hint off, where the first one started with it on, so both states are shown to be left
  // alone.
  engine::pointer_move(world, {360, 1200});
  world.step();
  EXPECT_FALSE(hint.is_playing());
  engine::pointer_move(world, *engine::screen_point_of(world, higher.object()));
  world.step();
  EXPECT_FALSE(hint.is_playing()) << "another level leaves the hint as it was";
  release();
}

// Each drop below fits no case: the offer goes back to its point with its collider and price tag.
TEST_F(DragTest, EveryDropThatFitsNoCaseSendsTheOfferBackUncharged) {
  // The number allowed picks the entry of the price list: with 2 allowed, {0, 0, 5} gives an offer
  // of number 2 that costs 5.
  set_allowed({2});
  itemui& offer = offer_piece(kOfferPoint, {0, 0, 5});
  // Same number and price as the carried offer, so only its not being placed on a cell stands in
  // the way of a merge.
  itemui& equal_offer = offer_piece({3, 0, -9.2f}, {0, 0, 5});
  itemui& other_level = place_piece(kAbove, {{}, 2, 2});
  itemui& other_number = place_piece(kRight, {{}, 1, 1});
  settle();
  cell(kFar).blocked = true;
  // More than the price of 5, so the pick-up succeeds in each case and an unchanged 20 shows that
  // the failed drop cost nothing.
  set_coins(20);
  struct Case {
    const char* what;
    GameObject* over;
  } cases[] = {
      {"a closed cell", &cell(kFar).object()},
      {"a filled cell (the core's)", &cell(kCore).object()},
      {"an equal piece that is only offered", &equal_offer.object()},
      {"a placed piece of another level", &other_level.object()},
      {"a placed piece of another number", &other_number.object()},
      {"empty ground", &world.create("Nowhere")},
  };
  // Moves the last entry's object away from the pieces and cells. The index is tied to the order
  // of the table, so a row added before it has to shift this too.
  cases[5].over->transform().set_local_position({5, 0, 8});
  Vec3 start = position_of(offer);
  // One offer goes through all the cases, so each drop must restore it fully or the next pick-up
  // would start from a different state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(engine::drag(world, offer.object(), *c.over));
    expect_near(position_of(offer), start);
    EXPECT_TRUE(collider_on(offer.object()));
    EXPECT_TRUE(pricetag_shown(offer));
    EXPECT_EQ(offer.tile.get(), nullptr);
    EXPECT_EQ(waves->coinstart, 20);
    EXPECT_FALSE(drag->hascard);
    EXPECT_EQ(drag->carriedRect.get(), nullptr);
  }
}

TEST_F(DragTest, APlacedPieceDroppedOnItsOwnCellGoesBackThere) {
  itemui& piece = place_piece(kAbove, {{}, 1});
  settle();
  // The cell is still marked filled by this very piece while it is carried; the drop must end with
  // the piece back on it and the mark still set.
  ASSERT_TRUE(engine::drag(world, piece.object(), cell(kAbove).object()));
  expect_near(position_of(piece), cell_position(kAbove));
  EXPECT_EQ(piece.tile.get(), &cell(kAbove));
  EXPECT_TRUE(cell(kAbove).filled);
  EXPECT_TRUE(collider_on(piece.object()));
}

TEST_F(DragTest, MergingAPlacedPieceFreesItsCellRaisesTheTargetAndChargesNothing) {
  // The two pieces have no connector in common, so finding all three on the target afterwards
  // shows that the merge joined the sets instead of replacing one.
  itemui& moved = place_piece(kFar, {{board::kTop, board::kBotRight}, 3});
  itemui& target = place_piece(kAbove, {{board::kBottom}, 3});
  settle();
  set_coins(0);
  ASSERT_TRUE(engine::drag(world, moved.object(), target.object()));
  world.step();
  EXPECT_EQ(waves->coinstart, 0);
  EXPECT_FALSE(cell(kFar).filled);
  // Pieces placed without a level start at 1, so one merge gives 2 and shows the second entry of
  // `levels`, which is index 1.
  EXPECT_EQ(weapon(target).level, 2);
  EXPECT_TRUE(target.levels[1]->active_self());
  EXPECT_TRUE(has_branch(target, board::kTop));
  EXPECT_TRUE(has_branch(target, board::kBotRight));
  EXPECT_TRUE(has_branch(target, board::kBottom));
}

TEST_F(DragTest, AMergeBuzzesThePhoneAndAMoveDoesNot) {
  engine::Screen& screen = world.service<engine::Screen>();
  itemui& target = place_piece(kAbove, {{}, 3});
  settle();
  // This move also empties the cell above the core, which the second piece is then placed on.
  ASSERT_TRUE(engine::drag(world, target.object(), cell(kFar).object()));
  world.step();
  EXPECT_EQ(screen.take_vibration(), 0);
  itemui& moved = place_piece(kAbove, {{}, 3});
  settle();
  ASSERT_TRUE(engine::drag(world, moved.object(), target.object()));
  world.step();
  EXPECT_EQ(weapon(target).level, 2);
  EXPECT_EQ(screen.take_vibration(), 20);
}

TEST_F(DragTest, MergingAnOfferChargesItsPrice) {
  set_allowed({3});
  itemui& offer = offer_piece(kOfferPoint, {0, 0, 0, 9});
  itemui& target = place_piece(kAbove, {{}, 3});
  settle();
  // Exactly the price, which is entry 3 of the list, so the merge leaves 0 coins.
  set_coins(9);
  ASSERT_TRUE(engine::drag(world, offer.object(), target.object()));
  world.step();
  EXPECT_EQ(waves->coinstart, 0);
  EXPECT_EQ(weapon(target).level, 2);
}

// The tutorial's moments: a placement at "tut" 1 or 3 opens the fight, a merge at 2 locks the
// merged piece and moves the tutorial on.
TEST_F(DragTest, PlacementsAndMergesDriveTheTutorialAtItsSteps) {
  GameObject& hand_object = world.create("Hand");
  auto& hand = hand_object.add_component<engine::Animator>();
  hand.states = engine::read_animator_states(
      engine::Json::parse(R"([{"name": "handfightbtn", "length": 1}, {"name": "handtut2", "length": 1}])"));
  battle->hand = &hand;
  GameObject& fight_object = world.create("Fight");
  auto& fight = fight_object.add_component<engine::Button>();
  tutorial->fightbtn = &fight;
  // The tutorial opens and closes the cells it has been given, so it gets the whole board; the
  // cell to the core's right is the one that a merge at step 2 leaves open.
  for (tile* t : world.all_of_type<tile>()) tutorial->tiles.emplace_back(t);
  tutorial->tile2 = &cell(kRight);
  struct Case {
    int tut;
    bool merge;
    bool opens_fight;
    bool locks_target;
    int tut_after;
  } cases[] = {{1, false, true, false, 1},
               {3, false, true, false, 3},
               {2, false, false, false, 2},
               {2, true, false, true, 3},
               {1, true, false, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tut " << c.tut << (c.merge ? " merge" : " place"));
    // The cases share one button, one hand and one board, so each round first puts them back:
    // button off and hand on "handtut2", which makes a switch to "handfightbtn" visible.
    set_tut(c.tut);
    fight.interactable = false;
    hand.play("handtut2");
    tutorial->step4deactive();
    itemui& carried = place_piece({1, 1}, {{}, 5});
    itemui& target = place_piece({-1, 1}, {{}, 5});
    settle();
    GameObject& over = c.merge ? target.object() : cell(kFar).object();
    ASSERT_TRUE(engine::drag(world, carried.object(), over));
    EXPECT_EQ(fight.interactable, c.opens_fight);
    // Opening the fight closes every cell. Locking the merged piece closes all but the one in
    // tile2, so in the fourth case only the cell at {1, 0} still accepts a drop.
    const bool cells_closed = c.opens_fight || c.locks_target;
    for (tile* t : world.all_of_type<tile>()) {
      bool open = !cells_closed || (c.locks_target && t == &cell(kRight));
      EXPECT_EQ(accepts_drops(*t), open) << t->object().name;
    }
    EXPECT_EQ(target.no, c.locks_target);
    const char* pointing = c.opens_fight ? "handfightbtn" : "handtut2";
    EXPECT_EQ(hand.current_state(), pointing);
    EXPECT_EQ(engine::prefs().get_int("tut", -1), c.tut_after);
    world.destroy(target.object());
    // After a merge the carried piece has already been taken out of the world by the merge itself,
    // so only a piece that was merely placed is destroyed here.
    if (!c.merge) world.destroy(carried.object());
    // The marks are cleared by hand so that the next round can place and drop on the same three
    // cells.
    cell({1, 1}).filled = cell({-1, 1}).filled = cell(kFar).filled = false;
    world.step();
  }
}

class GroupDragTest : public DragTest {};

TEST_F(GroupDragTest, APairLandsWithTwoProbesAndIsChargedOnceFromTheLeader) {
  GameObject& holder = offer_group({0, 0}, {{board::kTop}, {}}, {{0, 0}, {0, 1}}, {4, 6});
  settle();
  // The members are fetched before the drag, because landing moves them to the board and leaves
  // the holder without children.
  itemui& leader = *holder.child(0)->get<itemui>();
  itemui& second = *holder.child(1)->get<itemui>();
  ASSERT_EQ(leader.totalprice, 10);
  set_coins(10);
  ASSERT_TRUE(engine::drag(world, leader.object(), cell(kAbove).object()));
  EXPECT_EQ(waves->coinstart, 0);
  EXPECT_EQ(leader.tile.get(), &cell(kAbove));
  // The second member sits one cell above the leader, so with the leader on {0, 1} it lands on {0,
  // 2}. The group costs 4 + 6 = 10, taken once.
  EXPECT_EQ(second.tile.get(), &cell(kFar));
  EXPECT_EQ(cell(kFar).itemui.get(), &second);
  expect_near(position_of(second), cell_position(kFar));
  EXPECT_EQ(leader.object().parent(), board);
  EXPECT_EQ(second.object().parent(), board);
  EXPECT_TRUE(collider_on(leader.object()));
  EXPECT_TRUE(collider_on(second.object()));
  EXPECT_EQ(holder.child_count(), 0);
  EXPECT_FALSE(drag->d1 || drag->d2 || drag->d3);
}

TEST_F(GroupDragTest, AGroupThatCannotLandEverywhereGoesBackWithItsPriceTag) {
  GameObject& holder = offer_group({0, 0}, {{}, {}}, {{0, 0}, {0, 1}}, {4, 6});
  itemui& blocker = place_piece(kFar, {{}, 0});
  settle();
  (void)blocker;
  itemui& leader = *holder.child(0)->get<itemui>();
  set_coins(50);
  struct Case {
    const char* what;
    HexCoord leader_over;
    bool close_second_cell;
  } cases[] = {
      {"second member over a placed piece", kAbove, false},
      {"second member off the board", {1, 1}, false},
      {"second member over a closed cell", kRight, true},
  };
  Vec3 start = holder.transform().position();
  // The second member is always one cell above the leader: leader {0, 1} puts it on the blocker at
  // {0, 2}, leader {1, 1} on {1, 2}, which was never laid, and leader {1, 0} on {1, 1}.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cell stays closed from here on, so this case has to come after the one that drops the
    // leader on {1, 1}.
    if (c.close_second_cell) cell({1, 1}).blocked = true;
    ASSERT_TRUE(engine::drag(world, leader.object(), cell(c.leader_over).object()));
    expect_near(holder.transform().position(), start);
    // One member that cannot land holds back the whole group: neither piece may leave the holder,
    // even if its own cell was free.
    EXPECT_EQ(holder.child_count(), 2);
    EXPECT_TRUE(pricetag_shown(leader));
    EXPECT_EQ(leader.tile.get(), nullptr);
    EXPECT_EQ(waves->coinstart, 50);
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(collider_on(*holder.child(k)));
  }
}

}  // namespace
}  // namespace board_test
