#pragma once
// What the end of a timed match writes to the store: the stakes the menu set ("tmptrophy", "tmpkey",
// "tmpgem") settled by the outcome, "level" on a win and "gamefinish" either way. Every key is loaded
// right before it changes, and all of them are written in one transaction, so a crash while settling
// neither loses nor doubles a stake.

namespace progress {
class LevelLoader;
}  // namespace progress

namespace social {

// A "level" above this after a win starts again from kLevelAfterLast.
inline constexpr int kLastMatchLevel = 16;
inline constexpr int kLevelAfterLast = 2;

struct Winnings {
  int gems = 0;
  int keys = 0;
};

// The key stake is forfeited, the trophies drop by one less than the stake (never below what the stake
// allows), and the gem stake stays for the menu to credit.
void settle_lost(progress::LevelLoader& loader);
// Gems, keys and trophies at stake are won and the level advances.
Winnings settle_won(progress::LevelLoader& loader);

}  // namespace social
