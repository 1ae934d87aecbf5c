// The power network: the rail display walk, the attack walk and its bound, connector clean-up and
// merging.
#include <gtest/gtest.h>

#include "board/direction.h"
#include "board_world.h"
#include "engine/input/pointer_gestures.h"

namespace board_test {
namespace {

using namespace board;  // directions

class NetworkTest : public BoardWorld {
 protected:
  void SetUp() override { set_tut(50); }

  // The core's fight: its mark cleared, then the first step of the attack walk.
  void start_fight() {
    core->done1 = false;
    core->checkattack();
  }
  bool firing(const itemui& piece) { return weapon(piece).firings > 0; }
};

// A straight column up from the core: core - A - B - C, each linked by a connector pointing up.
TEST_F(NetworkTest, TheAttackWalkReachesAPieceThreeLinksAwayAfterThreeSeconds) {
  lay_board({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {kTop});
  itemui& a = place_piece({0, 1}, {{kTop}});
  itemui& b = place_piece({0, 2}, {{kTop}});
  itemui& c = place_piece({0, 3}, {{kBottom}});
  settle();
  start_fight();
  struct Step {
    float at;
    bool a, b, c;
  } steps[] = {{0.95f, false, false, false},
               {1.05f, true, false, false},
               {2.05f, true, true, false},
               {2.95f, true, true, false},
               {3.05f, true, true, true}};
  float elapsed = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    run(s.at - elapsed);
    elapsed = s.at;
    EXPECT_EQ(firing(a), s.a);
    EXPECT_EQ(firing(b), s.b);
    EXPECT_EQ(firing(c), s.c);
  }
}

TEST_F(NetworkTest, LinksNeedOneConnectorOnEitherSide) {
  lay_board({{0, 0}, {0, 1}, {1, 0}, {-1, 1}}, {kTopRight});
  itemui& pointing_away = place_piece({1, 0}, {{kBotRight}});  // reached by the core's connector
  itemui& pointing_in = place_piece({-1, 1}, {{kBotRight}});   // its own connector faces the core
  itemui& unlinked = place_piece({0, 1}, {{kTop}});            // beside both, facing neither
  settle();
  start_fight();
  run(5);
  EXPECT_TRUE(firing(pointing_away));
  EXPECT_TRUE(firing(pointing_in));
  EXPECT_FALSE(firing(unlinked));
}

TEST_F(NetworkTest, ATriangleOfLinkedPiecesKeepsOnePendingStepEach) {
  // Core below A; A, B, C are mutual neighbours, each linked to the other two.
  lay_board({{0, -1}, {0, 0}, {0, 1}, {1, 0}}, {kTop});
  itemui& a = place_piece({0, 0}, {{kTop, kTopRight}});
  itemui& b = place_piece({0, 1}, {{kBotRight}});
  itemui& c = place_piece({1, 0}, {{}});
  settle();
  start_fight();
  size_t most = 0;
  for (int second = 0; second < 20; ++second) {
    run(1);
    most = std::max(most, world.scheduler().pending_calls());
  }
  EXPECT_LE(most, 3u);
  EXPECT_TRUE(firing(a) && firing(b) && firing(c));
}

// Core - A - B, and a new piece dropped above B: the core lights its link at once, A's step 0.1 s
// later, B's step (the third link, to the new piece) 0.2 s after the placement.
TEST_F(NetworkTest, EachFurtherLinkLightsATenthOfASecondAfterTheOneBefore) {
  lay_board({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {kTop});
  itemui& a = place_piece({0, 1}, {{kTop}});
  itemui& b = place_piece({0, 2}, {{kTop}});
  set_allowed({0});
  itemui& offer = offer_piece({0, 0, -9.2f}, {1});
  settle();
  for (auto& branch : offer.branches) branch->set_active(false);
  set_coins(10);
  // The drop happens on the drag's last frame.
  engine::drag(world, offer.object(), cell({0, 3}).object());
  struct Step {
    float at;
    const char *core_link, *a_link, *b_link;
  } steps[] = {{0, "rail", "rail2", "rail2"},
               {0.08f, "rail", "rail2", "rail2"},
               {0.12f, "rail", "rail", "rail2"},
               {0.18f, "rail", "rail", "rail2"},
               {0.22f, "rail", "rail", "rail"}};
  float elapsed = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    run(s.at - elapsed);
    elapsed = s.at;
    EXPECT_EQ(rail_state(*core, kTop), s.core_link);
    EXPECT_EQ(rail_state(a, kTop), s.a_link);
    EXPECT_EQ(rail_state(b, kTop), s.b_link);
  }
  EXPECT_FALSE(offer.done);
  run(0.1f);
  EXPECT_TRUE(offer.done);
}

TEST_F(NetworkTest, TheFarSideLightsWhenOnlyTheFartherPieceHasTheConnector) {
  lay_board({{0, 0}, {0, 1}}, {});
  itemui& a = place_piece({0, 1}, {{kBottom}});
  settle();
  core->done = false;
  core->donefalse();
  EXPECT_EQ(rail_state(a, kBottom), "rail1");
  EXPECT_TRUE(a.done == false);
  run(0.15f);
  EXPECT_TRUE(a.done);
}

TEST_F(NetworkTest, FacingConnectorsAreReducedToTheNeighbours) {
  lay_board({{0, 0}, {0, 1}, {1, 0}}, {kTopRight});
  itemui& neighbour = place_piece({0, 1}, {{kBottom, kBotRight}});
  set_allowed({0});
  itemui& landing = offer_piece({0, 0, -9.2f}, {1});
  settle();
  for (auto& branch : landing.branches) branch->set_active(false);
  // Toward the core (its connector faces us), toward the neighbour (its connector faces us), outward.
  for (int b : {kBotLeft, kTopLeft, kTop}) landing.branches[b]->set_active(true);
  set_coins(10);
  engine::drag(world, landing.object(), cell({1, 0}).object());
  EXPECT_FALSE(has_branch(landing, kBotLeft));
  EXPECT_FALSE(has_branch(landing, kTopLeft));
  EXPECT_TRUE(has_branch(landing, kTop));
  EXPECT_TRUE(has_branch(*core, kTopRight));
  EXPECT_TRUE(has_branch(neighbour, kBotRight));
}

// A piece that the attack walk of a fight reached keeps its attack mark, and with it the clean-up is
// skipped: moved next to a neighbour whose connector faces its own, it keeps both.
struct Landing {
  const char* what;
  bool fought;
  bool keeps;
};

class LandingAfterAFight : public NetworkTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(LandingAfterAFight, KeepsTheFacingConnectorOnlyWhileTheAttackMarkIsSet) {
  const Landing c = GetParam();
  lay_board({{0, 0}, {0, 1}, {1, 1}, {1, 2}}, {kTop});
  itemui& moved = place_piece({0, 1}, {{kTop}});
  itemui& neighbour = place_piece({1, 2}, {{kBottom}});
  settle();
  if (c.fought) {
    start_fight();
    run(1.1f);
    ASSERT_TRUE(firing(moved));
  }
  EXPECT_EQ(moved.done1, c.fought);
  engine::drag(world, moved.object(), cell({1, 1}).object());
  ASSERT_EQ(moved.tile.get(), &cell({1, 1}));
  EXPECT_EQ(has_branch(moved, kTop), c.keeps);
  EXPECT_TRUE(has_branch(neighbour, kBottom));
}

INSTANTIATE_TEST_SUITE_P(Marks, LandingAfterAFight,
                         ::testing::Values(Landing{"before any fight", false, false},
                                           Landing{"after the walk reached it", true, true}),
                         [](const auto& test) { return test.param.fought ? "Fought" : "NotFought"; });

TEST_F(NetworkTest, AMergeUnitesConnectorsAndRaisesTheLevelByOne) {
  lay_board({{0, 0}, {0, 1}, {0, 2}}, {kTop});
  itemui& target = place_piece({0, 1}, {{kBottom}, 4, 1});
  itemui& carried = place_piece({0, 2}, {{kTop, kBotRight}, 4, 1});
  settle();
  engine::Ref<itemui> merged = &carried;
  carried.join(target);
  world.step();
  EXPECT_FALSE(merged);
  for (int b : {kTop, kBottom, kBotRight}) EXPECT_TRUE(has_branch(target, b)) << b;
  EXPECT_EQ(weapon(target).level, 2);
  EXPECT_EQ(weapon(target).level_ups, 1) << "one level and one damage doubling, however many connectors";
  EXPECT_TRUE(target.levels[0]->active_self());
  EXPECT_TRUE(target.levels[1]->active_self());
  EXPECT_FALSE(target.levels[2]->active_self());
}

TEST_F(NetworkTest, APieceAtTheBoardEdgeSkipsTheMissingDirections) {
  lay_board({{0, 0}, {0, 1}}, {kTop});
  itemui& edge = place_piece({0, 1}, {{kTop, kTopLeft, kTopRight, kBottom}});
  settle();
  for (int d : kScanOrder) {
    if (d == kBottom) continue;
    EXPECT_EQ(edge.tile->neighbour(d), nullptr) << d;
  }
  start_fight();
  run(1.1f);
  EXPECT_TRUE(firing(edge));
  edge.checkbranch();
  EXPECT_TRUE(has_branch(edge, kTop));
}

}  // namespace
}  // namespace board_test
