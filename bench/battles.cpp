// Whole battles played by the auto-player, headless at the fixed 1/60 s frame: battles per second of
// wall time on one core, and the peak memory of the process after a tenth of the battles and after all
// of them, which must not grow with the number of battles. Levels 1 to 16 come in turn, battle k with
// seed k + 1, each on a fresh world and the same memory store. First, what starting a battle costs:
// a fresh world booted into the battle scene, up to its first frame.
//
//   bench_battles [--battles=N] [--starts=N]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "driver/balance.h"
#include "engine/core/world.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "game/game.h"

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLevels = 16;

long peak_kilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int count_asked(int argc, char** argv, const char* option, int fallback) {
  const size_t length = std::strlen(option);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], option, length) == 0 && argv[i][length] == '=') {
      int n = std::atoi(argv[i] + length + 1);
      if (n > 0) return n;
      std::fprintf(stderr, "bench_battles: %s takes a count from 1, got \"%s\"\n", option, argv[i] + length + 1);
      std::exit(2);
    }
  }
  return fallback;
}

// The first start builds the scene from its files; the rest show what every later battle pays.
void time_starts(int starts) {
  using Clock = std::chrono::steady_clock;
  double first = 0, rest = 0;
  for (int k = 0; k < starts; ++k) {
    engine::World world(static_cast<uint64_t>(k) + 1);
    const auto before = Clock::now();
    game::boot(world, game::kBattleScene);
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
    (k == 0 ? first : rest) += took;
  }
  std::printf("battle start: %.2f ms the first time, %.2f ms each of the next %d\n", first,
              starts > 1 ? rest / (starts - 1) : 0.0, starts - 1);
}

}  // namespace

int main(int argc, char** argv) {
  const int battles = count_asked(argc, argv, "--battles", 100);
  const int starts = count_asked(argc, argv, "--starts", 50);
  const int tenth = battles >= 10 ? battles / 10 : 1;
  engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
  time_starts(starts);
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
