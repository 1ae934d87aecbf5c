#pragma once
// The sim's command line: the options it shares with the window (driver/run_options.h) and its own.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "driver/run_options.h"

namespace sim {

struct SimOptions : driver::RunOptions {
  std::vector<std::string> set;
  std::vector<std::string> dumps;
  bool bot = false;
  std::string marks;                           // beside the screenshot: where its bodies and bars sit, as JSON
  std::optional<std::pair<int, int>> balance;  // first and last level
  int runs = 100;
  int jobs = 1;
  std::optional<int> campaign;  // battles
  bool json = false;
  int match_runs = 0;  // --match-balance: matches at each stage and pace
};

// nullopt with `*error` naming the bad argument.
std::optional<SimOptions> parse_sim_options(int argc, const char* const* argv, std::string* error);

// The synopsis, shown with a bad argument too; the help adds every option.
extern const char* const kSimUsage;
std::string sim_help_text();

}  // namespace sim
