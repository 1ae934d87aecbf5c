#pragma once
// The options the sim and the window share, from one table: their names, limits and messages. A
// script's options take the same seeds, scenes and run times.
#include <cstdint>
#include <optional>
#include <string>

#include "driver/command_line.h"

namespace driver {

struct RunOptions {
  bool help = false;
  bool version = false;
  std::string data_dir;  // empty: the program's own choice
  std::string assets;    // empty: found beside the program, installed, or the source tree's
  std::optional<uint64_t> seed;
  std::optional<int> scene;
  std::optional<double> run_seconds;  // game seconds after the script
  std::string script;
  std::string record;      // write the run's recording here at the end
  std::string replay;      // play this recording back instead of a run
  std::string screenshot;  // paint the last frame into this PNG
};

// A seed fits a script's JSON whole number too.
inline constexpr uint64_t kLargestSeed = 9223372036854775807u;
inline constexpr double kLongestRun = 24 * 3600.0;
// What each takes, for the messages: "--seed takes " + kSeedRule + ", got ...".
inline constexpr const char* kSeedRule = "a whole number from 0 to 9223372036854775807";
inline constexpr const char* kSceneRule = "a build index (0 menu, 1 battle, 2 timed match)";
inline constexpr const char* kRunRule = "seconds from 0 to 86400";

// Whether the game has a scene of that build index.
bool is_scene_index(long long index);
bool is_run_seconds(double seconds);

// Adds --help (-h), --version, --data-dir, --assets, --seed, --scene, --script, --run, --record,
// --replay and --screenshot, which fill `options`; it must outlive the parse.
void add_run_options(CommandLine& line, RunOptions& options);

}  // namespace driver
