/*
 * Describes the desktop program's options in one table that serves both parsing and the help text.
 * Parsing runs setters that write straight into an Options object, then checks that the options
 * given belong to the same mode. The caller gets either filled options or a message, not both.
 */
#include "options.h"

#include <cstdlib>

#include "engine/core/quoting.h"

namespace desktop {

namespace {

// The --exit-after setter keeps a reference to the Options given here, so that object must outlive
// the returned command line.
driver::CommandLine command_line(Options& o) {
  driver::CommandLine line;
  driver::add_run_options(line, o);
  line.describe("--data-dir",
                "where progress is kept (default $XDG_DATA_HOME/hexbastion\n"
                "or ~/.local/share/hexbastion; with --screenshot: in memory)");
  line.describe("--screenshot", "no window: run the game, paint one frame into a 720 x 1280 PNG, stop");
  line.describe("--run", "with --screenshot: game seconds to run after the script, 0 to 86400");
  line.describe("--replay",
                "play a recording back in the window and say whether it reached the same state\n"
                "(exit 0 the same, 1 it differs, 2 not a recording)");
  line.add({"--exit-after", "", "SECONDS", "seconds",
            "close the window after this many seconds (not before a --script has ended)",
            [&o](const std::string& v) -> std::optional<std::string> {
              char* end = nullptr;
              const double seconds = std::strtod(v.c_str(), &end);
              // strtod stops at the first character it cannot use, so "5s" leaves end on the s and
              // is refused. An empty string leaves end on the terminator and would pass as 0,
              // hence its own test.
              if (v.empty() || *end != '\0' || !driver::is_run_seconds(seconds))
                return std::string("--exit-after takes ") + driver::kRunRule + ", got \"" + engine::quote_text(v) +
                       "\"";
              o.exit_after = seconds;
              return std::nullopt;
            }});
  return line;
}

// A replay and a picture without a window are runs of their own: an option of another would be ignored.
bool check_modes(const driver::CommandLine& line, std::string* error) {
  // The first broken rule ends the chain, so one conflict is reported at a time. For example,
  // --replay with --seed is refused here, and so is --run without --screenshot.
  return line.only_with("--replay", "plays the recording alone", {"--assets", "--exit-after"}, error) &&
         line.goes_with("--run", "--screenshot", error, "the window runs until closed, or use --exit-after") &&
         line.only_with("--screenshot", "paints one frame without a window",
                        {"--seed", "--scene", "--data-dir", "--assets", "--script", "--run", "--record"}, error);
}

}  // namespace

std::string usage_text() {
  // The table needs an Options to bind its setters to even when nothing is parsed.
  Options unused;
  return "usage: hexbastion [options]\n" + command_line(unused).help_text() +
         "Keys: Space fight, R reroll, F speed, B auto-player, Escape quit dialog, F12 screenshot.\n"
         "Exit codes: 0 done, 1 an expectation of the script failed or the replay differs, 2 bad arguments\n"
         "or data.\n"
         "For a game without a window, use hexbastion-sim.\n";
}

ParseResult parse_options(const std::vector<std::string>& args) {
  Options options;
  driver::CommandLine line = command_line(options);
  std::string error;
  // Modes are checked only after a successful parse, so a malformed option is reported ahead of a
  // conflict.
  if (!line.parse(args, &error) || !check_modes(line, &error)) return {std::nullopt, error};
  return {options, ""};
}

}  // namespace desktop
