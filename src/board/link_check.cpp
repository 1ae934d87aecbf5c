/*
 * Walks every cell found under the given roots and compares each neighbour link with the link
 * leading back. The first mismatch stops the check with an error that names both cells and the two
 * directions.
 */
#include "board/link_check.h"

#include <array>
#include <string>

#include "board/direction.h"
#include "board/tile.h"
#include "engine/core/world.h"

namespace board {

namespace {

// Indexed by direction number, so the order must follow the direction constants; a wrong order
// would misname the link in the error.
constexpr std::array<const char*, kDirectionCount> kFieldNames = {"TOP",      "BOTTOM",   "BOTLEFT",
                                                                  "BOTRIGHT", "TOPRIGHT", "TOPLEFT"};

std::string path_of(const tile* cell) { return cell ? cell->object().path() : std::string("none"); }

void check_cell(const tile& cell) {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const tile* next = cell.neighbour(direction);
    // A missing neighbour is allowed, as at the edge of a board.
    if (!next) continue;
    const int back = opposite(direction);
    const tile* returned = next->neighbour(back);
    // If A names B in one direction, B must name that same A in the opposite one. A null link back
    // also fails, and is reported as "none".
    if (returned == &cell) continue;
    std::string message = "cells ";
    message += path_of(&cell);
    message += " and ";
    message += path_of(next);
    message += " are not linked both ways: the first has the second as its ";
    message += kFieldNames[direction];
    message += ", but the second's ";
    message += kFieldNames[back];
    message += " is ";
    message += path_of(returned);
    throw engine::DataError(message);
  }
}

}  // namespace

void check_mutual_links(engine::World&, const std::vector<engine::GameObject*>& roots) {
  for (const engine::GameObject* root : roots) {
    if (!root) continue;
    for (const tile* cell : root->all_in_children<tile>(true)) check_cell(*cell);
  }
}

}  // namespace board
