// Cells and their links, and the layer-6 trigger probe.
#include <gtest/gtest.h>

#include "board/direction.h"
#include "board/itemobj.h"
#include "board/tile.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/hex_layout.h"
#include "support/types.h"

using board::itemobj;
using board::tile;

namespace {

using engine::GameObject;
using engine::World;
using test_support::HexCoord;

// Builds small worlds to check how cells find each other and how a probe reacts to what enters its
// trigger sphere. Cells are created first and then joined in one pass by their hex coordinates, so
// all of them must exist before the linking. Every link is followed back through the opposite
// direction, and a direction without a cell, or out of range such as 6 or -1, gives null. The
// probe tests move visitors and then advance the world, since the mark changes through physics and
// not through the move itself.
TEST(HexLayout, NeighboursAreMutualAndMissingAtTheEdge) {
  World world;
  std::vector<std::pair<HexCoord, tile*>> cells;
  for (HexCoord at : {HexCoord{0, 0}, HexCoord{0, 1}, HexCoord{1, 0}, HexCoord{-1, 1}, HexCoord{1, -1}}) {
    cells.emplace_back(at, &world.create("Cell").add_component<tile>());
  }
  test_support::link_neighbours(cells);
  tile& centre = *cells[0].second;
  EXPECT_EQ(centre.neighbour(board::kTop), cells[1].second);
  EXPECT_EQ(centre.neighbour(board::kTopRight), cells[2].second);
  EXPECT_EQ(centre.neighbour(board::kTopLeft), cells[3].second);
  EXPECT_EQ(centre.neighbour(board::kBotRight), cells[4].second);
  EXPECT_EQ(centre.neighbour(board::kBottom), nullptr);
  EXPECT_EQ(centre.neighbour(board::kBotLeft), nullptr);
  EXPECT_EQ(centre.neighbour(6), nullptr);
  EXPECT_EQ(centre.neighbour(-1), nullptr);
  for (auto& [at, cell] : cells) {
    for (int d = 0; d < board::kDirectionCount; ++d) {
      tile* next = cell->neighbour(d);
      if (next) {
        EXPECT_EQ(next->neighbour(board::opposite(d)), cell);
      }
    }
  }
  // Neighbours sit one cell apart: 1.5 x the radius across columns, sqrt(3) x the radius up a column.
  EXPECT_NEAR(test_support::cell_offset({1, 0}).x, 1.125f, 1e-5f);
  EXPECT_NEAR(test_support::cell_offset({0, 1}).z, 1.299f, 1e-3f);
  // One column across raises a cell by half a step and one row down lowers it by a whole one:
  // 0.6495 - 1.299 = -0.6495.
  EXPECT_NEAR(test_support::cell_offset({1, -1}).z, -0.6495f, 1e-3f);
}

TEST(Tile, AnEmptyCellHasNoOccupantWhateverItStillNames) {
  World world;
  tile& cell = world.create("Cell").add_component<tile>();
  EXPECT_EQ(cell.occupant(), nullptr);
}

class ProbeTest : public ::testing::Test {
 protected:
  ProbeTest() {
    test_support::register_types();
    GameObject& o = world.create("Probe");
    o.add_component<engine::SphereCollider>().trigger = true;
    probe = &o.add_component<itemobj>();
  }
  // The layer is set before any frame runs, so the first contact is already judged by it.
  GameObject& visitor(int layer, engine::Vec3 at) {
    GameObject& o = world.create("Visitor");
    o.layer = layer;
    o.transform().set_local_position(at);
    o.add_component<engine::SphereCollider>().radius = 0.3f;
    return o;
  }
  World world;
  itemobj* probe = nullptr;
};

TEST_F(ProbeTest, OnlyLayerSixSetsAndClearsTheMark) {
  struct Case {
    int layer;
    bool marks;
  } cases[] = {{6, true}, {0, false}, {5, false}, {8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    GameObject& o = visitor(c.layer, {0, 0, 0});
    world.advance(0.1f);
    EXPECT_EQ(probe->notplaced, c.marks);
    // Five units away is well clear of the probe, so the next advance ends the contact.
    o.transform().set_local_position({5, 0, 0});
    world.advance(0.1f);
    EXPECT_FALSE(probe->notplaced);
    world.destroy(o);
    // Removes this visitor before the next case places its own at the same spot.
    world.step();
  }
}

TEST_F(ProbeTest, AnotherLayerLeavingDoesNotClearTheMark) {
  GameObject& six = visitor(6, {0, 0, 0});
  // Starts a tenth of a unit off the centre, so both visitors touch the probe at once. Leaving has
  // to be filtered by layer just as entering is, or this one would clear the mark while the
  // layer-6 visitor is still inside.
  GameObject& other = visitor(2, {0, 0.1f, 0});
  world.advance(0.1f);
  ASSERT_TRUE(probe->notplaced);
  other.transform().set_local_position({5, 0, 0});
  world.advance(0.1f);
  EXPECT_TRUE(probe->notplaced);
  (void)six;
}

}  // namespace
