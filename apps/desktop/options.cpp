#include "options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/quoting.h"

namespace desktop {

namespace {

constexpr double kLongestRun = 24 * 3600;

template <class Int>
bool parse_whole(const std::string& text, Int& out) {
  const char* end = text.data() + text.size();
  auto [stop, problem] = std::from_chars(text.data(), end, out);
  return problem == std::errc() && stop == end && !text.empty();
}

bool parse_seconds(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* stop = nullptr;
  double value = std::strtod(text.c_str(), &stop);
  if (*stop != '\0' || !std::isfinite(value) || value < 0 || value > kLongestRun) return false;
  out = value;
  return true;
}

ParseResult fail(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

std::string usage_text() {
  return "usage: hexbastion [options]\n"
         "  --seed N               seed of the game's random numbers (default 1)\n"
         "  --scene N              open the scene with build index N (0 menu, 1 battle, 2 match)\n"
         "  --data-dir DIR         where progress is kept (default $XDG_DATA_HOME/hexbastion\n"
         "                         or ~/.local/share/hexbastion)\n"
         "  --assets DIR           the game's scenes and templates (default: beside the program,\n"
         "                         the installed copy's, or the source tree's)\n"
         "  --screenshot FILE.png  no window: run the game, paint one frame into FILE.png, stop\n"
         "  --run SECONDS          with --screenshot: game seconds to run after the script (default 0)\n"
         "  --script FILE          play a script of the sim's actions from a JSON file\n"
         "  --record FILE          write the seed, the store and every pointer event of the run into FILE\n"
         "  --replay FILE          play a recording back in the window and say whether it reached the same state\n"
         "  --exit-after SECONDS   close the window after this many seconds (not before a --script has ended)\n"
         "  --version              print the version\n"
         "  --help                 print this\n"
         "Keys: Space fight, R reroll, F speed, Escape quit dialog, F12 screenshot.\n"
         "For a game without a window, use hexbastion-sim.\n";
}

ParseResult parse_options(const std::vector<std::string>& args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string text;
    uint64_t seed = 0;
    int scene = 0;
    double seconds = 0;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--seed") {
      if (!value(text) || !parse_whole(text, seed)) return fail("--seed needs a whole number from 0 up");
      options.seed = seed;
    } else if (arg == "--scene") {
      if (!value(text) || !parse_whole(text, scene) || scene < 0) {
        return fail("--scene needs a build index (0 the menu, 1 the battle, 2 the match)");
      }
      options.scene = scene;
    } else if (arg == "--data-dir") {
      if (!value(options.data_dir) || options.data_dir.empty()) return fail("--data-dir needs a folder");
    } else if (arg == "--assets") {
      if (!value(options.assets) || options.assets.empty()) return fail("--assets needs a folder");
    } else if (arg == "--screenshot") {
      if (!value(options.screenshot) || options.screenshot.empty()) return fail("--screenshot needs a file name");
    } else if (arg == "--run") {
      if (!value(text) || !parse_seconds(text, seconds)) return fail("--run needs seconds from 0 to 86400");
      options.run_seconds = seconds;
    } else if (arg == "--exit-after") {
      if (!value(text) || !parse_seconds(text, options.exit_after)) {
        return fail("--exit-after needs seconds from 0 to 86400");
      }
    } else if (arg == "--script") {
      if (!value(options.script) || options.script.empty()) return fail("--script needs a file name");
    } else if (arg == "--record") {
      if (!value(options.record) || options.record.empty()) return fail("--record needs a file name");
    } else if (arg == "--replay") {
      if (!value(options.replay) || options.replay.empty()) return fail("--replay needs a file name");
    } else {
      return fail("unknown argument '" + engine::quote_text(arg) + "'");
    }
  }
  if (!options.replay.empty() && (options.seed || options.scene || !options.script.empty() || !options.record.empty() ||
                                  !options.screenshot.empty() || !options.data_dir.empty())) {
    return fail("--replay plays the recording alone: it takes only --assets and --exit-after");
  }
  if (options.run_seconds && options.screenshot.empty()) {
    return fail("--run goes with --screenshot (the window runs until closed, or use --exit-after)");
  }
  return {options, ""};
}

}  // namespace desktop
