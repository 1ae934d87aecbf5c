/*
 * Starts from the caller's defaults and lets each recognised argument overwrite one field, so a
 * repeated argument keeps its last value. Separately reads the calling thread's CPU clock for
 * timing.
 */
#include "growth_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace bench_support {

namespace {

// The number after `prefix` in `arg`, at least 1; nothing where `arg` does not start with it.
std::optional<int> number_after(const char* arg, const char* prefix) {
  size_t k = std::strlen(prefix);
  if (std::strncmp(arg, prefix, k) != 0) return std::nullopt;
  // Text that is no number reads as 0, so both "--runs=abc" and "--runs=-4" give 1.
  return std::max(1, std::atoi(arg + k));
}

}  // namespace

std::optional<GrowthRun> read_growth_run(int argc, char** argv, GrowthRun defaults) {
  GrowthRun run = defaults;
  const bool takes_sizes = !defaults.sizes.empty();
  for (int i = 1; i < argc; ++i) {
    // Without default sizes, --n=5 fails here, matches neither prefix below and ends in the usage
    // message.
    if (std::optional<int> n = number_after(argv[i], "--n="); n && takes_sizes) {
      run.sizes = {*n};
    } else if (std::optional<int> frames = number_after(argv[i], "--frames=")) {
      run.frames = *frames;
    } else if (std::optional<int> runs = number_after(argv[i], "--runs=")) {
      run.runs = *runs;
    } else {
      std::fprintf(stderr, "usage: %s %s[--frames=F] [--runs=R]\n", argv[0], takes_sizes ? "[--n=N] " : "");
      return std::nullopt;
    }
  }
  return run;
}

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

}  // namespace bench_support
