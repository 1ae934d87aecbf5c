#pragma once
// Tags that the board's colliders and group parents carry.
namespace board {

inline constexpr const char* kCellTag = "Tile";
inline constexpr const char* kPieceTag = "mold";
inline constexpr const char* kGroupTag = "holder";

}  // namespace board
