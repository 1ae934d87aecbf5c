// What is carried lands on the cell it is seen over, the cell is shown while it is carried, and an
// offer costs the price that was tested for it, tested again at the drop.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "board/direction.h"
#include "board_world.h"
#include "engine/input/input.h"
#include "engine/input/pointer_gestures.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"

using board::itemui;
using board::tile;

namespace board_test {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr HexCoord kCore{0, 0};
constexpr HexCoord kAbove{0, 1};
constexpr HexCoord kFar{0, 2};
constexpr HexCoord kRight{1, 0};
constexpr HexCoord kUpRight{1, 1};
const Vec3 kOfferPoint{-3, 0, -9.2f};

class Carry : public BoardWorld {
 protected:
  void SetUp() override {
    set_tut(50);
    lay_board({kCore, kAbove, kFar, kRight, kUpRight, {-1, 1}, {-1, 2}}, {board::kTop});
  }
  Vec2 screen_of(Vec3 world_point) const {
    Vec3 p = camera->world_to_screen(world_point);
    return {p.x, p.y};
  }
  void press_on(const GameObject& o) {
    engine::pointer_down(world, *engine::screen_point_of(world, o));
    world.step();
  }
  void move_to(Vec2 point) {
    engine::pointer_move(world, point);
    world.step();
  }
  void release() {
    engine::pointer_up(world, world.service<engine::Input>().position());
    world.step();
  }
  // The cell straight below a point, as the eye sees it from the camera above.
  tile* cell_below(Vec3 point) {
    auto hit = world.service<engine::Physics>().raycast({point + Vec3{0, 5, 0}, {0, -1, 0}},
                                                        std::numeric_limits<float>::infinity());
    return hit && hit->collider->tag() == "Tile" ? hit->collider->object().in_parents<tile>() : nullptr;
  }
  static Vec3 position_of(const GameObject& o) { return o.transform().position(); }
};

// Today the drop was probed 20 px above the pointer while the piece was drawn at it, so a piece drawn
// over the top of a cell landed on the cell above.
TEST_F(Carry, APieceLandsOnTheCellItIsDrawnOver) {
  const Vec2 centre = screen_of(cell_position(kAbove));
  for (float dy = -45; dy <= 45; dy += 5) {
    SCOPED_TRACE(::testing::Message() << "pointer " << dy << " px from the cell's centre");
    itemui& piece = place_piece(kRight, {{}, 1});
    settle();
    press_on(piece.object());
    move_to({centre.x, centre.y + dy});
    tile* seen_over = cell_below(position_of(piece.object()));
    release();
    if (seen_over && seen_over != &cell(kCore)) {
      EXPECT_EQ(piece.tile.get(), seen_over) << "landed elsewhere than it was drawn";
    } else {
      EXPECT_EQ(piece.tile.get(), &cell(kRight)) << "nothing free under it: back to its cell";
    }
    if (tile* landed = piece.tile.get()) landed->filled = false;
    world.destroy(piece.object());
    world.step();
  }
}

// The finger would hide the cell it drops on: the drop is probed 20 px above the pointer. Here the probe
// point crosses the top edge of the topmost cell, with open ground beyond it.
TEST_F(Carry, TheDropIsProbedTwentyPixelsAboveThePointer) {
  const Vec3 top_edge = cell_position(kFar) + Vec3{0, 0.01f, 0.55f};  // the cell's box is 1.1 deep
  const Vec2 edge = screen_of(top_edge);
  ASSERT_GT(edge.y, screen_of(cell_position(kFar)).y) << "up the screen is up the board";
  struct Case {
    float below_edge;  // pixels from the pointer up to the cell's top edge
    bool lands;
  } cases[] = {{30, true}, {24, true}, {16, false}, {4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pointer " << c.below_edge << " px below the top edge");
    itemui& piece = place_piece(kRight, {{}, 1});
    settle();
    press_on(piece.object());
    move_to({edge.x, edge.y - c.below_edge});
    EXPECT_EQ(landing_marker->active_self(), c.lands);
    release();
    EXPECT_EQ(piece.tile.get(), c.lands ? &cell(kFar) : &cell(kRight));
    if (tile* landed = piece.tile.get()) landed->filled = false;
    world.destroy(piece.object());
    world.step();
  }
}

TEST_F(Carry, TheCellAPieceWouldLandOnIsMarkedWhileItIsCarried) {
  itemui& piece = place_piece(kRight, {{}, 1});
  itemui& other = place_piece(kFar, {{}, 2});
  settle();
  press_on(piece.object());
  struct Case {
    const char* what;
    Vec3 over;
    std::optional<HexCoord> marked;
  } cases[] = {{"a free cell", cell_position(kAbove), kAbove},
               {"a taken cell", cell_position(kFar), std::nullopt},
               {"open ground", {5, 0, 8}, std::nullopt},
               {"another free cell", cell_position(kUpRight), kUpRight}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pointer sits offsetY below what it carries.
    Vec2 point = screen_of(c.over);
    move_to({point.x, point.y - drag->offsetY});
    ASSERT_EQ(landing_marker->active_self(), c.marked.has_value());
    if (c.marked) {
      Vec3 at = position_of(*landing_marker);
      Vec3 wanted = cell_position(*c.marked);
      EXPECT_NEAR(at.x, wanted.x, 1e-3f);
      EXPECT_NEAR(at.z, wanted.z, 1e-3f);
    }
  }
  release();
  EXPECT_FALSE(landing_marker->active_self());
  EXPECT_EQ(piece.tile.get(), &cell(kUpRight));
  (void)other;
}

TEST_F(Carry, AGroupIsMarkedOnlyWhereEveryMemberHasAFreeCell) {
  GameObject& holder = offer_group(kCore, {{}, {}}, {{0, 0}, {0, 1}}, {4, 6});
  place_piece({-1, 2}, {{}, 0});
  settle();
  set_coins(50);
  press_on(*holder.child(0));
  Vec2 above = screen_of(cell_position(kAbove));
  move_to({above.x, above.y - drag->offsetY});
  EXPECT_TRUE(landing_marker->active_self()) << "the pair fits on its cell and the one above";
  Vec2 left = screen_of(cell_position({-1, 1}));
  move_to({left.x, left.y - drag->offsetY});
  EXPECT_FALSE(landing_marker->active_self()) << "the second member would stand on a taken cell";
  release();
}

class GroupPrice : public Carry {
 protected:
  // A pair priced 8 and 9 once its members have set up (0.2 s), before the leader totals it (0.4 s).
  GameObject& pair_between_setup_and_total() {
    GameObject& holder = offer_group(kCore, {{}, {}}, {{0, 0}, {0, 1}}, {8, 9});
    run(0.25f);
    return holder;
  }
  void drop_pair_on_the_board(GameObject& holder, float hold_seconds) {
    press_on(*holder.child(0));
    Vec2 above = screen_of(cell_position(kAbove));
    move_to({above.x, above.y - drag->offsetY});
    run(hold_seconds);
    release();
  }
  std::string coin_label() { return std::to_string(waves->coinstart); }
};

TEST_F(GroupPrice, APairTakenBeforeItsTotalIsChargedBothPrices) {
  GameObject& holder = pair_between_setup_and_total();
  set_coins(17);
  drop_pair_on_the_board(holder, 0);
  EXPECT_EQ(holder.child_count(), 0) << "landed";
  EXPECT_EQ(waves->coinstart, 0) << "today only the leader's 8 was charged";
}

TEST_F(GroupPrice, APairHeldPastItsTotalNeverTakesTheCoinsBelowZero) {
  GameObject& holder = pair_between_setup_and_total();
  set_coins(8);
  drop_pair_on_the_board(holder, 0.3f);
  EXPECT_EQ(coin_label(), "8") << "today the pick-up tested 8 and the drop charged 17";
  EXPECT_EQ(holder.child_count(), 2);
  EXPECT_TRUE(coin_warning_shown());
  EXPECT_EQ(holder.child(0)->get<itemui>()->totalprice, 17) << "the leader has totalled the pair by now";
}

TEST_F(GroupPrice, CoinsThatRanShortWhileCarryingSendTheOfferBack) {
  GameObject& holder = pair_between_setup_and_total();
  itemui& single = offer_piece(kOfferPoint, {7});
  settle();
  struct Case {
    const char* what;
    GameObject* carried;
  } cases[] = {{"a pair", &holder}, {"a single piece", &single.object()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vec3 start = position_of(*c.carried);
    set_coins(30);
    press_on(c.carried == &holder ? *holder.child(0) : *c.carried);
    Vec2 above = screen_of(cell_position(kAbove));
    move_to({above.x, above.y - drag->offsetY});
    set_coins(5);
    hide_coin_warning();
    release();
    EXPECT_EQ(waves->coinstart, 5);
    EXPECT_TRUE(coin_warning_shown());
    EXPECT_FALSE(cell(kAbove).filled);
    Vec3 back = position_of(*c.carried);
    EXPECT_NEAR(back.x, start.x, 1e-3f);
    EXPECT_NEAR(back.z, start.z, 1e-3f);
  }
}

}  // namespace
}  // namespace board_test
