#pragma once
// The desktop program's command line: the options it shares with the sim (driver/run_options.h) and
// its own.
#include <optional>
#include <string>
#include <vector>

#include "driver/run_options.h"

namespace desktop {

// run_seconds and screenshot belong to the run without a window: paint one frame into this PNG and stop.
struct Options : driver::RunOptions {
  double exit_after = -1;  // window: close after this many seconds; -1 never
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage_text();

}  // namespace desktop
