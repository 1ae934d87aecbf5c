#pragma once
// The command line that the benchmarks measuring growth share: --n=N (one size instead of the list),
// --frames=F and --runs=R, each a whole number of at least 1.
#include <optional>
#include <vector>

namespace bench_support {

struct GrowthRun {
  std::vector<int> sizes;  // empty: the benchmark takes no --n
  int frames = 300;
  int runs = 3;
};

// The run `defaults` changed by the arguments, or nothing, after the usage on stderr, for an argument it
// does not know.
std::optional<GrowthRun> read_growth_run(int argc, char** argv, GrowthRun defaults);

// This thread's processor time in milliseconds: what a shared machine's other work leaves out of a figure.
double thread_cpu_ms();

}  // namespace bench_support
