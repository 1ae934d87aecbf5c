// The combo counter: when a row of indicators counts as ready, and what never makes it so.
#include <gtest/gtest.h>

#include <vector>

#include "board/combopart.h"
#include "engine/core/world.h"

using board::combopart;

namespace {

// Builds a row of indicator objects under a combopart, lights some of them, feeds indexes to add()
// and then reads the ready flag and the lit count. The fixture's world owns what counter()
// returns, so one test can build several separate rows. Between them the tests fix two rules:
// add() compares the lit count with foodneed for equality, and ready, once set, survives later
// adds as well as offfood().
class ComboCounter : public ::testing::Test {
 protected:
  // `lit` of the `indicators` start lit.
  combopart& counter(int indicators, int need, int lit = 0) {
    combopart& c = world.create("Combo").add_component<combopart>();
    for (int i = 0; i < indicators; ++i) {
      engine::GameObject& food = world.create("Food" + std::to_string(i), &c.object());
      // With `lit` at 1 of 3, index 0 starts active and 1 and 2 start inactive.
      food.set_active(i < lit);
      c.foods.emplace_back(&food);
    }
    c.foodneed = need;
    return c;
  }
  engine::World world{2};
};

struct AddCase {
  const char* what;
  int indicators, need, lit;
  std::vector<int> adds;
  bool ready;
};

TEST_F(ComboCounter, ReadyOnlyWhenTheLitCountEqualsTheNeed) {
  const AddCase cases[] = {
      {"three different of three", 3, 3, 0, {0, 1, 2}, true},
      {"two of three", 3, 3, 0, {0, 1}, false},
      {"the same index twice counts once", 3, 2, 0, {1, 1}, false},
      {"lit by other means counts", 3, 2, 1, {2}, true},
      {"three already lit is above a need of two", 4, 2, 3, {3}, false},
      {"a need of zero is never met by an add", 2, 0, 0, {0}, false},
      {"an index outside the row does nothing", 2, 1, 0, {-1, 2, 7}, false},
  };
  // For the row with three already lit, add(3) makes the count 4, which has gone past the need of
  // 2 and so never equals it.
  for (const AddCase& c : cases) {
    combopart& combo = counter(c.indicators, c.need, c.lit);
    for (int i : c.adds) combo.add(i);
    EXPECT_EQ(combo.ready, c.ready) << c.what;
  }
}

TEST_F(ComboCounter, OfffoodPutsEveryIndicatorOutAndLeavesReady) {
  combopart& combo = counter(3, 2);
  combo.add(0);
  combo.add(2);
  ASSERT_TRUE(combo.ready);
  combo.offfood();
  EXPECT_TRUE(combo.ready);
  EXPECT_EQ(combo.lit_count(), 0);
  for (const engine::ObjectRef& food : combo.foods) EXPECT_FALSE(food.get()->active_self());
}

TEST_F(ComboCounter, ReadyStaysOnceLitAboveTheNeed) {
  combopart& combo = counter(3, 1);
  combo.add(0);
  // The count goes from 1, which equals the need, to 2, which does not; ready must not be taken
  // back.
  combo.add(1);
  EXPECT_TRUE(combo.ready);
}

TEST_F(ComboCounter, AnIndicatorThatIsGoneLightsNothingAndCountsNothing) {
  combopart& combo = counter(2, 1);
  world.destroy(*combo.foods[0].get());
  world.step();
  combo.add(0);
  EXPECT_FALSE(combo.ready);
  combo.add(1);
  EXPECT_TRUE(combo.ready);
}

}  // namespace
