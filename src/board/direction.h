#pragma once
// The six directions of a flat-top hex cell, by branch index. Every walk over the board uses this
// index; the neighbour fields of `tile` are stored in another order.
#include <array>

namespace board {

enum Direction : int { kTop = 0, kBottom = 1, kBotLeft = 2, kBotRight = 3, kTopRight = 4, kTopLeft = 5 };

inline constexpr int kDirectionCount = 6;

// The branch index that faces back from the neighbour in direction i.
inline constexpr std::array<int, kDirectionCount> kOpposite = {1, 0, 4, 5, 2, 3};

// The order in which a piece visits its neighbours.
inline constexpr std::array<int, kDirectionCount> kScanOrder = {kTop,     kBottom,  kTopRight,
                                                                kTopLeft, kBotLeft, kBotRight};

constexpr int opposite(int direction) { return kOpposite[direction]; }

}  // namespace board
