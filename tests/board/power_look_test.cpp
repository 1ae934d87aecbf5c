// What a player sees of the power network in the build phase: a weapon it does not reach is dimmed with
// an unplugged mark until a link reaches it, and while a piece is carried the cells where it would get
// power glow, matching where the network's own walk reaches it once it is dropped there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/direction.h"
#include "board/power_look.h"
#include "board_world.h"
#include "engine/draw/shape.h"
#include "engine/input/input.h"
#include "engine/input/pointer_gestures.h"

namespace board_test {
namespace {

using namespace board;  // directions
using engine::GameObject;
using test_support::step;

const PowerLook& look_of(const itemui& piece) { return *piece.get<PowerLook>(); }

bool unplugged_shown(const GameObject& owner) { return owner.get<PowerLook>()->unplugged->active_self(); }

// The body is drawn through its tint: dimmed means every channel well below full.
bool drawn_dim(const itemui& piece) {
  const engine::Shape& body = *look_of(piece).parts.front()->get<engine::Shape>();
  return body.tint.r < 0.6f && body.tint.g < 0.6f && body.tint.b < 0.6f;
}

bool glowing(const tile& cell) { return cell.glow->active_self(); }

class PowerLookTest : public BoardWorld {
 protected:
  void SetUp() override { set_tut(50); }

  void hold_over(GameObject& from, GameObject& to) {
    engine::pointer_down(world, *engine::screen_point_of(world, from));
    world.step();
    engine::pointer_move(world, *engine::screen_point_of(world, to));
    world.step();
  }
  void release() {
    engine::pointer_up(world, world.service<engine::Input>().position());
    world.step();
  }
};

TEST_F(PowerLookTest, AnUnlinkedWeaponIsDimmedAndLightsUpWhenAPieceLinksIt) {
  const HexCoord core_at{0, 0};
  const HexCoord gap = step(core_at, kTop);
  const HexCoord far = step(gap, kTop);
  const HexCoord aside = step(step(core_at, kBotRight), kBotRight);
  lay_board({core_at, gap, far, aside}, {kTop});
  itemui& cut_off = place_piece(far, {{kBottom}});  // its connector points at the empty gap
  itemui& bridge = place_piece(aside, {{}});
  settle();
  core->donefalse();
  for (const itemui* piece : {&cut_off, &bridge}) {
    EXPECT_FALSE(look_of(*piece).powered);
    EXPECT_TRUE(drawn_dim(*piece));
    EXPECT_TRUE(unplugged_shown(piece->object()));
  }

  // The core's connector reaches the gap and the cut-off piece's connector faces it: both are linked.
  ASSERT_TRUE(engine::drag(world, bridge.object(), cell(gap).object()));
  for (const itemui* piece : {&cut_off, &bridge}) {
    EXPECT_TRUE(look_of(*piece).powered);
    EXPECT_FALSE(drawn_dim(*piece));
    EXPECT_FALSE(unplugged_shown(piece->object()));
  }

  // Lifted away again, the bridge takes the power with it.
  ASSERT_TRUE(engine::drag(world, bridge.object(), cell(aside).object()));
  EXPECT_FALSE(look_of(cut_off).powered);
  EXPECT_TRUE(drawn_dim(cut_off));
}

TEST_F(PowerLookTest, AnOfferThatStandsOnNoCellIsNeverDimmed) {
  lay_board({{0, 0}, {0, 1}}, {});
  set_allowed({0});
  itemui& offer = offer_piece({0, 0, -9.2f}, {7});
  settle();
  core->donefalse();
  EXPECT_TRUE(look_of(offer).powered);
  EXPECT_FALSE(unplugged_shown(offer.object()));
}

// The carried piece starts on a linked cell, with a piece beyond it that only it links; every free cell is
// tried in turn, the one past that piece first: held over it, the glow and the landing marker say whether
// the carried piece would be linked there, and dropped there, the rail walk says whether it is.
TEST_F(PowerLookTest, TheGlowingCellsDuringADragAreWhereTheNetworkReachesTheDroppedPiece) {
  const HexCoord core_at{0, 0};
  const HexCoord start = step(core_at, kBotLeft);
  const HexCoord beyond = step(start, kBotLeft);
  const HexCoord held = step(core_at, kTop);
  const std::vector<HexCoord> open_cells = {step(beyond, kBotLeft),   step(held, kTop),
                                            step(core_at, kTopRight), step(step(core_at, kTopRight), kTopRight),
                                            step(core_at, kBottom),   step(core_at, kBotRight),
                                            step(held, kTopLeft)};
  std::vector<HexCoord> all = {core_at, start, beyond, held};
  all.insert(all.end(), open_cells.begin(), open_cells.end());
  lay_board(all, {kTop, kBotLeft});
  place_piece(held, {{kTopRight}});
  place_piece(beyond, {{kBotLeft}});  // powered only through the carried piece
  const std::vector<int> carried_branches = {kBotLeft, kTop};
  itemui& carried = place_piece(start, {carried_branches});
  settle();

  int linked = 0;
  for (HexCoord target : open_cells) {
    SCOPED_TRACE(std::to_string(target.q) + ", " + std::to_string(target.r));
    for (int b = 0; b < kDirectionCount; ++b) carried.branches[b]->set_active(false);
    for (int b : carried_branches) carried.branches[b]->set_active(true);
    const tile& home = *carried.tile;
    hold_over(carried.object(), cell(target).object());
    const bool glows = glowing(cell(target));
    EXPECT_FALSE(glowing(home)) << "a filled cell never glows";
    ASSERT_TRUE(landing_marker->active_self());
    EXPECT_EQ(landing_marker->get<PowerLook>()->powered, glows);
    release();
    ASSERT_EQ(carried.tile.get(), &cell(target));
    run(1);
    EXPECT_EQ(glows, carried.done) << "the rail walk is the network's answer";
    for (HexCoord at : open_cells) EXPECT_FALSE(glowing(cell(at))) << "the glow goes out on release";
    linked += glows ? 1 : 0;
  }
  EXPECT_GT(linked, 0);
  EXPECT_LT(linked, static_cast<int>(open_cells.size()));
}

}  // namespace
}  // namespace board_test
