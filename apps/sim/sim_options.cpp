#include "sim_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "driver/pref_assignment.h"
#include "engine/core/quoting.h"

namespace sim {

const char* const kSimUsage =
    "usage: hexbastion-sim [--data-dir DIR] [--assets DIR] [--seed N] [--set KEY=VALUE ...] [--scene N]\n"
    "                      [--script FILE] [--run SECONDS] [--bot] [--record FILE] [--dump prefs|PATH ...]\n"
    "                      [--screenshot FILE.png]\n"
    "       hexbastion-sim --balance FIRST-LAST [--runs N] [--seed N] [--jobs N] [--json]\n"
    "       hexbastion-sim --replay FILE\n"
    "Runs Hex Bastion without a window. Exit codes: 0 done, 1 an expectation failed, 2 bad arguments or data.\n";

namespace {

bool parse_whole(const std::string& text, long long lo, long long hi, long long* out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// "3-9" or "5": levels from 0 to 999, the first not above the last.
bool parse_level_range(const std::string& text, std::pair<int, int>* out) {
  size_t dash = text.find('-');
  long long first = 0, last = 0;
  if (!parse_whole(text.substr(0, dash), 0, 999, &first)) return false;
  last = first;
  if (dash != std::string::npos && !parse_whole(text.substr(dash + 1), 0, 999, &last)) return false;
  if (first > last) return false;
  *out = {static_cast<int>(first), static_cast<int>(last)};
  return true;
}

}  // namespace

std::optional<SimOptions> parse_sim_options(int argc, const char* const* argv, std::string* error) {
  SimOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        *error = arg + " needs " + what;
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--data-dir") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      if (v->empty()) {
        *error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.data_dir = *v;
    } else if (arg == "--assets") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      if (v->empty()) {
        *error = "--assets needs a folder";
        return std::nullopt;
      }
      o.assets = *v;
    } else if (arg == "--seed") {
      auto v = value("a whole number");
      long long seed = 0;
      if (!v || !parse_whole(*v, 0, INT64_MAX, &seed)) {
        if (v) *error = "--seed takes a whole number from 0, got \"" + engine::quote_text(*v) + "\"";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (arg == "--set") {
      auto v = value("KEY=VALUE");
      if (!v) return std::nullopt;
      std::string why;
      if (!driver::parse_pref_assignment(*v, &why)) {
        *error = "--set " + engine::quote_text(*v) + ": " + why;
        return std::nullopt;
      }
      o.set.push_back(*v);
    } else if (arg == "--scene") {
      auto v = value("a build index");
      long long scene = 0;
      if (!v || !parse_whole(*v, 0, 99, &scene)) {
        if (v)
          *error =
              "--scene takes a build index (0 menu, 1 battle, 2 timed match), got \"" + engine::quote_text(*v) + "\"";
        return std::nullopt;
      }
      o.scene = static_cast<int>(scene);
    } else if (arg == "--script") {
      auto v = value("a file");
      if (!v) return std::nullopt;
      o.script_file = *v;
    } else if (arg == "--run") {
      auto v = value("seconds");
      if (!v) return std::nullopt;
      char* end = nullptr;
      double s = std::strtod(v->c_str(), &end);
      if (v->empty() || *end != '\0' || !std::isfinite(s) || s < 0 || s > 86400) {
        *error = "--run takes seconds from 0 to 86400, got \"" + engine::quote_text(*v) + "\"";
        return std::nullopt;
      }
      o.run_seconds = s;
    } else if (arg == "--bot") {
      o.bot = true;
    } else if (arg == "--balance") {
      auto v = value("levels FIRST-LAST");
      std::pair<int, int> levels;
      if (!v || !parse_level_range(*v, &levels)) {
        if (v) *error = "--balance takes levels FIRST-LAST from 0 to 999, got \"" + engine::quote_text(*v) + "\"";
        return std::nullopt;
      }
      o.balance = levels;
    } else if (arg == "--runs") {
      auto v = value("a count");
      long long runs = 0;
      if (!v || !parse_whole(*v, 1, 100000, &runs)) {
        if (v) *error = "--runs takes a count from 1 to 100000, got \"" + engine::quote_text(*v) + "\"";
        return std::nullopt;
      }
      o.runs = static_cast<int>(runs);
    } else if (arg == "--jobs") {
      auto v = value("a count");
      long long jobs = 0;
      if (!v || !parse_whole(*v, 1, 64, &jobs)) {
        if (v) *error = "--jobs takes a count from 1 to 64, got \"" + engine::quote_text(*v) + "\"";
        return std::nullopt;
      }
      o.jobs = static_cast<int>(jobs);
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--record" || arg == "--replay") {
      auto v = value("a file");
      if (!v) return std::nullopt;
      if (v->empty()) {
        *error = arg + " needs a file";
        return std::nullopt;
      }
      (arg == "--record" ? o.record_file : o.replay_file) = *v;
    } else if (arg == "--dump") {
      auto v = value("prefs or a PATH");
      if (!v) return std::nullopt;
      o.dumps.push_back(*v);
    } else if (arg == "--screenshot") {
      auto v = value("a .png file");
      if (!v) return std::nullopt;
      o.screenshot = *v;
    } else {
      *error = "unknown argument \"" + engine::quote_text(arg) + "\"";
      return std::nullopt;
    }
  }
  if (!o.replay_file.empty() &&
      (!o.script_file.empty() || !o.set.empty() || o.seed || o.scene || o.bot || o.run_seconds || o.balance ||
       !o.record_file.empty() || !o.dumps.empty() || !o.screenshot.empty() || !o.data_dir.empty())) {
    *error = "--replay plays the recording alone: it takes only --assets";
    return std::nullopt;
  }
  if (o.balance && (!o.record_file.empty() || !o.script_file.empty() || o.bot)) {
    *error = "--balance takes only --runs, --seed, --jobs, --json and --assets";
    return std::nullopt;
  }
  return o;
}

}  // namespace sim
