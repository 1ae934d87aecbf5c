/*
 * Fills a RunOptions from the text of the command line. add_run_options registers the options,
 * each with a callback that checks its value, stores it through a reference and answers nothing,
 * or a message when it refuses. Number options go through read_whole or read_seconds, and options
 * that name a file or folder go through named. is_scene_index and is_run_seconds are public so
 * that a script's options can be held to the same limits.
 */
#include "driver/run_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/quoting.h"
#include "engine/data/outside_file.h"
#include "game/game.h"

namespace driver {

namespace {

using Problem = std::optional<std::string>;

// Decimal digits alone: no sign, no spaces, no "0x".
bool read_whole(const std::string& text, unsigned long long largest, unsigned long long* out) {
  // The digits test comes first because strtoull alone would skip leading spaces and turn "-1"
  // into a huge number.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtoull reports overflow through errno and does not clear it on success, so an old error must
  // be wiped first. 9223372036854775808 converts without an error and is refused only by
  // `largest`, when that is kLargestSeed.
  errno = 0;
  unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (errno != 0 || value > largest) return false;
  *out = value;
  return true;
}

bool read_seconds(const std::string& text, double* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // `end` stops at the first character strtod could not use, so "1.5s" is refused here. strtod
  // also reads "inf" and "nan", which is_run_seconds turns down.
  if (*end != '\0' || !is_run_seconds(value)) return false;
  *out = value;
  return true;
}

Problem bad(const std::string& option, const char* rule, const std::string& value) {
  return option + " takes " + rule + ", got \"" + engine::quote_text(value) + "\"";
}

// A folder or a file must be named: an empty name would quietly mean the default.
Problem named(std::string& into, const std::string& option, const char* what, const std::string& value) {
  if (value.empty()) return option + " needs " + what + ", not an empty name";
  into = value;
  return std::nullopt;
}

CommandOption flag(const char* name, const char* help, bool& into) {
  // The callback ignores its text: being called at all means the flag was given.
  return {name, "", "", "", help, [&into](const std::string&) -> Problem {
            into = true;
            return std::nullopt;
          }};
}

CommandOption path_option(const char* name, const char* value, const char* what, const char* help, std::string& into) {
  // `name` and `what` are captured as pointers, not copied text, so callers must pass strings that
  // outlive the callback, such as literals.
  auto take = [&into, name, what](const std::string& v) { return named(into, name, what, v); };
  return {name, "", value, what, help, take};
}

// What the run starts from: the seed, the scene, and how long it runs on.
void add_start_options(CommandLine& line, RunOptions& o) {
  line.add({"--seed", "", "N", "a whole number",
            "seed of the game's random numbers, 0 to 9223372036854775807\n(default: the script's, else 1)",
            [&o](const std::string& v) -> Problem {
              unsigned long long seed = 0;
              if (!read_whole(v, kLargestSeed, &seed)) return bad("--seed", kSeedRule, v);
              // Set only when the option is given, which keeps an explicit 0 apart from no seed at
              // all.
              o.seed = seed;
              return std::nullopt;
            }});
  line.add({"--scene", "", "N", "a build index",
            "open the scene with build index N: 0 menu, 1 battle, 2 timed match\n"
            "(default: the script's, else the game's first)",
            [&o](const std::string& v) -> Problem {
              unsigned long long scene = 0;
              // The limit of 999 comes first, so both casts of `scene` keep its value.
              if (!read_whole(v, 999, &scene) || !is_scene_index(static_cast<long long>(scene)))
                return bad("--scene", kSceneRule, v);
              o.scene = static_cast<int>(scene);
              return std::nullopt;
            }});
  line.add({"--run", "", "SECONDS", "seconds", "game seconds to run after the script, 0 to 86400",
            [&o](const std::string& v) -> Problem {
              double seconds = 0;
              if (!read_seconds(v, &seconds)) return bad("--run", kRunRule, v);
              o.run_seconds = seconds;
              return std::nullopt;
            }});
}

// The files a run reads and writes.
void add_file_options(CommandLine& line, RunOptions& o) {
  line.add(path_option("--script", "FILE", "a file",
                       "play a script of actions from a JSON file (a regular file of at most 4 MB)", o.script));
  line.add({"--record", "", "FILE", "a file",
            "write the seed, the store and every pointer event of the run into FILE\n"
            "(a regular file, replaced, or a new one)",
            [&o](const std::string& v) -> Problem {
              if (Problem empty = named(o.record, "--record", "a file", v)) return empty;
              // Tested while the options are read, so that a bad path is reported before the run
              // and not after it, when the recording is due to be written.
              if (Problem why = engine::unwritable_outside_file(v))
                return "cannot write the recording " + engine::quote_text(v) + ": " + *why;
              return std::nullopt;
            }});
  line.add(path_option("--replay", "FILE", "a file",
                       "play a recording back and say whether it reached the same state\n"
                       "(exit 0 the same, 1 it differs, 2 not a recording)",
                       o.replay));
  line.add(
      path_option("--screenshot", "FILE.png", "a file", "paint the last frame into a 720 x 1280 PNG", o.screenshot));
}

}  // namespace

bool is_scene_index(long long index) {
  // The range test runs first, so the narrowing to int is exact and scene_file is not asked about
  // -1 or 1000. An empty name from it means there is no such scene.
  return index >= 0 && index <= 999 && !game::scene_file(static_cast<int>(index)).empty();
}

bool is_run_seconds(double seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestRun; }

void add_run_options(CommandLine& line, RunOptions& o) {
  CommandOption help = flag("--help", "print this", o.help);
  help.alias = "-h";
  line.add(std::move(help));
  line.add(flag("--version", "print the version", o.version));
  line.add(path_option("--data-dir", "DIR", "a folder", "where progress is kept", o.data_dir));
  line.add(path_option("--assets", "DIR", "a folder",
                       "the game's scenes and templates (default: beside the program,\n"
                       "the installed copy's, or the source tree's)",
                       o.assets));
  add_start_options(line, o);
  add_file_options(line, o);
}

}  // namespace driver
