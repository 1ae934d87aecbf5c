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
  // Unset: the script's option, else seed 1, the game's first scene and no run.
  std::optional<uint64_t> seed;
  std::optional<int> scene;
  std::optional<double> run_seconds;  // headless: game seconds after the script, before the screenshot
  std::string data_dir;
  std::string assets;      // empty: found beside the program, installed, or the source tree's
  std::string screenshot;  // headless: paint one frame into this PNG and stop
  double exit_after = -1;  // window: close after this many seconds; -1 never
  std::string script;
  std::string record;  // write the run's recording here at the end
  std::string replay;  // play this recording back instead of the player's input
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage_text();

}  // namespace desktop
