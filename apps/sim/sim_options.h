#pragma once
// The sim's command line.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct SimOptions {
  std::string data_dir;  // empty: a memory store
  std::string assets;    // empty: found beside the program, installed, or the source tree's
  std::optional<long long> seed;
  std::vector<std::string> set;
  std::optional<int> scene;
  std::string script_file;
  std::optional<double> run_seconds;
  std::vector<std::string> dumps;
  std::string screenshot;
  bool bot = false;
  std::optional<std::pair<int, int>> balance;  // first and last level
  int runs = 100;
  int jobs = 1;
  bool json = false;
  std::string record_file;
  std::string replay_file;
  bool help = false;
  bool version = false;
};

// nullopt with `*error` naming the bad argument.
std::optional<SimOptions> parse_sim_options(int argc, const char* const* argv, std::string* error);

extern const char* const kSimUsage;

}  // namespace sim
