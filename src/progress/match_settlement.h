#pragma once
// A timed match's stakes, from a stage's find button to their settlement. The find button puts the
// stage's trophies, keys and gems at stake ("tmptrophy", "tmpkey", "tmpgem") and marks the stake live
// under the stage's number; the match's end settles it by the outcome: "level" on a win and
// "gamefinish" either way. A stake still live when the menu opens belongs to a match that was left
// (the pause dialog's leave, a closed window or tab, a reload, a killed game) and settles as a loss.
// Every key is loaded right before it changes and each step is one transaction, so a crash while
// settling neither loses nor doubles a stake.

namespace progress {

class LevelLoader;

// A "level" above this after a win starts again from kLevelAfterLast.
inline constexpr int kLastMatchLevel = 16;
inline constexpr int kLevelAfterLast = 2;

struct Stake {
  int trophies = 0;
  int keys = 0;
  int gems = 0;
};

struct Winnings {
  int gems = 0;
  int keys = 0;
  int trophies = 0;
};

// Writes the stake and marks it live for `stage` (1 and up). Runs in the caller's transaction, which
// first credits what a battle left pending: the stake takes the same keys.
void put_at_stake(progress::LevelLoader& loader, int stage, const Stake& stake);
// The stage (1 and up) whose stake is live, or 0 when none is.
int live_stake_stage();

// The key stake is forfeited, the trophies drop by one less than the stake (never below what the stake
// allows), and the gem stake stays for the menu to credit.
void settle_lost(progress::LevelLoader& loader);
// Gems, keys and trophies at stake are won and the level advances.
Winnings settle_won(progress::LevelLoader& loader);
// Settles a stake left live as lost; false when there was none.
bool settle_left_match(progress::LevelLoader& loader);

}  // namespace progress
