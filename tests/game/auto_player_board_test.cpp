// The auto-player sees the cells on active objects, in hierarchy order, whatever happened to the board
// since it last looked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/tile.h"
#include "engine/core/world.h"
#include "game/auto_player_board.h"

namespace {

// The order of the members matters: world must exist before layout is created in it. Cells become
// children of layout in the order they are added, which is the hierarchy order the test expects.
struct Board {
  engine::World world{1};
  engine::GameObject& layout = world.create("layout");

  engine::GameObject& add_cell(const std::string& name) {
    engine::GameObject& cell = world.create(name, &layout);
    cell.add_component<board::tile>();
    return cell;
  }
};

std::vector<std::string> names_of(const std::vector<board::tile*>& cells) {
  std::vector<std::string> names;
  for (const board::tile* cell : cells) names.push_back(cell->object().name);
  return names;
}

// One row of the table: a change made to a board of cells a, b and c, and the names expected
// afterwards. An empty list means that no cell may be seen.
struct Change {
  const char* what;
  std::function<void(Board&)> make;
  std::vector<std::string> seen_after;
};

TEST(AutoPlayerBoard, SeesTheCellsAsTheyAreNow) {
  const std::vector<Change> changes = {
      {"nothing", [](Board&) {}, {"a", "b", "c"}},
      {"a cell added", [](Board& b) { b.add_cell("d"); }, {"a", "b", "c", "d"}},
      {"a cell hidden", [](Board& b) { b.world.find_path("/layout/b")->set_active(false); }, {"a", "c"}},
      {"a cell moved first", [](Board& b) { b.world.find_path("/layout/c")->set_sibling_index(0); }, {"c", "a", "b"}},
      {"a cell destroyed",
       [](Board& b) {
         // One step passes before the cells are read again, so this row says nothing about the
         // time in between.
         b.world.destroy(*b.world.find_path("/layout/a"));
         b.world.step();
       },
       {"b", "c"}},
      {"the layout hidden", [](Board& b) { b.layout.set_active(false); }, {}},
  };
  for (const Change& change : changes) {
    // A new board for each row keeps one change from showing in the next.
    Board board;
    for (const char* name : {"a", "b", "c"}) board.add_cell(name);
    // This first look comes before the change on purpose: a list remembered from it would be out
    // of date at the second look. A wrong start stops the test, while a wrong result below lets
    // the other rows run.
    ASSERT_EQ(names_of(game::open_cells(board.world)), (std::vector<std::string>{"a", "b", "c"}));
    change.make(board);
    EXPECT_EQ(names_of(game::open_cells(board.world)), change.seen_after) << change.what;
  }
}

}  // namespace
