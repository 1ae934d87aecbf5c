// A group's price is the sum of the prices of the members shown under its holder, at any depth.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/carried.h"
#include "board/itemui.h"
#include "engine/core/world.h"

namespace {

// Builds a holder with three priced members, makes one change to it and compares group_price()
// before and after. Nothing is told about the change, so the sum has to follow the members'
// present state. The world is declared ahead of the holder because members are initialised in that
// order and the holder is created from it.
struct Group {
  engine::World world{1};
  engine::GameObject& holder = world.create("holder");
  std::vector<engine::GameObject*> members;

  Group() {
    for (int price : {3, 4, 5}) add_member(price);
  }
  board::itemui& add_member(int price) {
    engine::GameObject& member = world.create("member", &holder);
    board::itemui& piece = member.add_component<board::itemui>();
    piece.pricenum = price;
    members.push_back(&member);
    return piece;
  }
  board::itemui& piece(int k) { return *members[k]->get<board::itemui>(); }
};

struct Change {
  const char* what;
  std::function<void(Group&)> make;
  int price_after;
};

TEST(GroupPriceMembers, SumsTheMembersShownUnderTheHolder) {
  const std::vector<Change> changes = {
      {"nothing", [](Group&) {}, 12},
      {"a member's price changed", [](Group& g) { g.piece(1).pricenum = 10; }, 18},
      {"a member hidden", [](Group& g) { g.members[0]->set_active(false); }, 9},
      {"the holder hidden", [](Group& g) { g.holder.set_active(false); }, 0},
      {"a member added", [](Group& g) { g.add_member(7); }, 19},
      {"a member taken out", [](Group& g) { g.members[2]->set_parent(nullptr); }, 7},
      {"a member below a member", [](Group& g) { g.members[2]->set_parent(g.members[0]); }, 12},
      {"a member destroyed",
       [](Group& g) {
         g.world.destroy(*g.members[1]);
         // The step lets the destruction finish before the sum is taken.
         g.world.step();
       },
       8},
  };
  // Starting from 3 + 4 + 5 = 12, the new price gives 3 + 10 + 5 = 18 and hiding the first leaves
  // 4 + 5 = 9. Each change gets a fresh group, so they never add up.
  for (const Change& change : changes) {
    Group group;
    ASSERT_EQ(board::group_price(group.holder), 12);
    change.make(group);
    EXPECT_EQ(board::group_price(group.holder), change.price_after) << change.what;
  }
}

}  // namespace
