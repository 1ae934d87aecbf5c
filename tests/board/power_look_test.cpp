// What a player sees of the power network in the build phase: a weapon it does not reach is dimmed with
// an unplugged mark until a link reaches it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/direction.h"
#include "board/power_look.h"
#include "board_world.h"
#include "engine/draw/shape.h"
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

class PowerLookTest : public BoardWorld {
 protected:
  void SetUp() override { set_tut(50); }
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

}  // namespace
}  // namespace board_test
