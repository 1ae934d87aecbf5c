#pragma once
// The desktop program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
  bool help = false;
  bool version = false;
  uint64_t seed = 1;
  int scene = -1;  // -1: the game's first scene
  std::string data_dir;
  std::string screenshot;  // headless: paint one frame into this PNG and stop
  double run_seconds = 0;  // headless: game seconds before the screenshot
  double exit_after = -1;  // window: close after this many seconds; -1 never
  std::string script;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage_text();

}  // namespace desktop
