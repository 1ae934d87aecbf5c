#pragma once
// The made-up trophy counts of the leaderboard and the player's place among them.
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace social {

// One count per row, drawn around the player's trophies T and sorted high to low. Up to 100 trophies
// every count is 0 to 99; above, seven rows in ten lie from T - 70 to T - 2 and the others from T - 70
// to T + 4, so the player usually lands near the top.
std::vector<int> random_ranks(int trophies, int rows, engine::Random& random);

// 1 + the number of counts strictly above the player's: a tie places the player first.
int player_place(const std::vector<int>& sorted_ranks, int trophies);

// "#k" for row k (0-based) of the made-up players: the player's place is skipped.
std::string row_place_text(int row, int place);

}  // namespace social
