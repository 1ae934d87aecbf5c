// Whole battles played by the auto-player, headless at the fixed 1/60 s frame: battles per second of
// wall time on one core, and the peak memory of the process after a tenth of the battles and after all
// of them, which must not grow with the number of battles. Levels 1 to 16 come in turn, battle k with
// seed k + 1, each on a fresh world and the same memory store.
//
//   bench_battles [--battles=N]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "driver/balance.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLevels = 16;

long peak_kilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int battles_asked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--battles=", 10) == 0) {
      int n = std::atoi(argv[i] + 10);
      if (n > 0) return n;
      std::fprintf(stderr, "bench_battles: --battles takes a count from 1, got \"%s\"\n", argv[i] + 10);
      std::exit(2);
    }
  }
  return 100;
}

}  // namespace

int main(int argc, char** argv) {
  const int battles = battles_asked(argc, argv);
  const int tenth = battles >= 10 ? battles / 10 : 1;
  engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
  long frames = 0, wins = 0, peak_at_tenth = 0;
  double game_seconds = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < battles; ++k) {
    driver::BattleOutcome outcome = driver::play_battle(kFirstLevel + k % kLevels, static_cast<uint64_t>(k) + 1);
    frames += outcome.frames;
    game_seconds += outcome.seconds;
    wins += outcome.won;
    if (k + 1 == tenth) peak_at_tenth = peak_kilobytes();
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d battles (levels %d-%d in turn, %ld won) in %.2f s of wall time on one core\n", battles, kFirstLevel,
              kFirstLevel + kLevels - 1, wins, wall);
  std::printf("  %.2f battles/s, %.0f frames/s, %.0f game seconds a second, %.1f s of game time a battle\n",
              battles / wall, frames / wall, game_seconds / wall, game_seconds / battles);
  std::printf("  peak memory: %.1f MB after %d battles, %.1f MB after %d\n", peak_at_tenth / 1024.0, tenth,
              peak_kilobytes() / 1024.0, battles);
  return 0;
}
