/*
 * Builds the sim's command line and reads the arguments into a SimOptions. Each option carries a
 * handler that checks its value and writes it straight into the options object, returning a
 * problem text or nullopt. After parsing, check_modes looks at which options were given together
 * and refuses combinations that do not fit one run. The help text comes from the same table of
 * options, so a new option needs adding in one place, besides the synopsis.
 */
#include "sim_options.h"

#include <cerrno>
#include <cstdlib>

#include "driver/pref_assignment.h"
#include "engine/core/quoting.h"

namespace sim {

const char* const kSimUsage =
    "usage: hexbastion-sim [--data-dir DIR] [--assets DIR] [--seed N] [--set KEY=VALUE ...] [--scene N]\n"
    "                      [--script FILE] [--run SECONDS] [--bot] [--record FILE] [--dump prefs|PATH ...]\n"
    "                      [--screenshot FILE.png [--marks FILE.json]]\n"
    "       hexbastion-sim --balance FIRST-LAST [--runs N] [--seed N] [--jobs N] [--json]\n"
    "       hexbastion-sim --match-balance RUNS [--seed N]\n"
    "       hexbastion-sim --campaign N [--seed N] [--json]\n"
    "       hexbastion-sim --replay FILE\n"
    "Runs Hex Bastion without a window. Exit codes: 0 done, 1 an expectation failed, 2 bad arguments or data.\n";

namespace {

using Problem = std::optional<std::string>;

// Accepts plain digits only. strtoll alone would also take leading spaces, a sign or trailing
// letters, so " 5", "+5" and "5x" are turned away first. On failure `*out` keeps its old value.
bool parse_whole(const std::string& text, long long lo, long long hi, long long* out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an older error would
  // otherwise be taken for this one.
  errno = 0;
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0 || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// "3-9" or "5": levels from 0 to 999, the first not above the last.
bool parse_level_range(const std::string& text, std::pair<int, int>* out) {
  // "3-9" has its dash at 1 and splits into "3" and "9". "5" has none, so substr takes the whole
  // text and last copies first. "-5" and "3-" fail because one side is empty.
  size_t dash = text.find('-');
  long long first = 0, last = 0;
  if (!parse_whole(text.substr(0, dash), 0, 999, &first)) return false;
  last = first;
  if (dash != std::string::npos && !parse_whole(text.substr(dash + 1), 0, 999, &last)) return false;
  if (first > last) return false;
  *out = {static_cast<int>(first), static_cast<int>(last)};
  return true;
}

// nullopt means the count was good and has been stored; a text is the complaint to show.
Problem take_count(const char* name, long long most, const std::string& v, long long* count) {
  if (parse_whole(v, 1, most, count)) return std::nullopt;
  return std::string(name) + " takes a count from 1 to " + std::to_string(most) + ", got \"" + engine::quote_text(v) +
         "\"";
}

// The handler keeps `into` by reference and `name` as a bare pointer, so both must outlive the
// command line. The int is written only when the option is given and valid; otherwise it keeps its
// default. The cast cannot lose anything as long as `most` fits an int.
driver::CommandOption count_option(const char* name, long long most, const char* help, int& into) {
  return {name, "", "N", "a count", help, [name, most, &into](const std::string& v) -> Problem {
            long long count = 0;
            if (Problem bad = take_count(name, most, v, &count)) return bad;
            into = static_cast<int>(count);
            return std::nullopt;
          }};
}

// The handlers hold a reference to `o`, so the options object must stay alive and in place for as
// long as `line` is used.
void add_play_options(driver::CommandLine& line, SimOptions& o) {
  line.add({"--set", "", "KEY=VALUE", "KEY=VALUE", "preset a preference key before the start (--dump prefs lists them)",
            [&o](const std::string& v) -> Problem {
              std::string why;
              // Parsed here only to report a bad assignment early. The text itself is stored and
              // applied to the preferences when the run starts.
              if (!driver::parse_pref_assignment(v, &why)) return "--set " + engine::quote_text(v) + ": " + why;
              o.set.push_back(v);
              return std::nullopt;
            }});
  line.add({"--bot", "", "", "", "the auto-player plays after the script: --run long, else one battle",
            [&o](const std::string&) -> Problem {
              o.bot = true;
              return std::nullopt;
            }});
  line.add({"--marks", "", "FILE.json", "a file",
            "with --screenshot: write where its colour-safe bodies and its bars\nsit, for tools/style/colour_check.py",
            [&o](const std::string& v) -> Problem {
              // An empty name has to be refused, because run_world reads empty marks as the option
              // not being given.
              if (v.empty()) return std::string("--marks takes a file");
              o.marks = v;
              return std::nullopt;
            }});
  line.add({"--dump", "", "prefs|PATH", "prefs or a PATH",
            "at the end, print every preference key (prefs) or the fields of\nthe components a path names",
            [&o](const std::string& v) -> Problem {
              // Stored unchecked: whether a path names anything can be told only at the end of the
              // run, with a world to look in.
              o.dumps.push_back(v);
              return std::nullopt;
            }});
}

void add_balance_options(driver::CommandLine& line, SimOptions& o) {
  line.add({"--balance", "", "FIRST-LAST", "levels FIRST-LAST",
            "the auto-player plays battles at each level and prints the table", [&o](const std::string& v) -> Problem {
              std::pair<int, int> levels;
              if (!parse_level_range(v, &levels))
                return "--balance takes levels FIRST-LAST from 0 to 999, got \"" + engine::quote_text(v) + "\"";
              // Both ends are included, so "5" is a run of one level.
              o.balance = levels;
              return std::nullopt;
            }});
  line.add(count_option("--runs", 100000, "battles a level (default 100)", o.runs));
  line.add(count_option("--jobs", 64, "levels played side by side, each in a process (default 1)", o.jobs));
  line.add({"--campaign", "", "N", "a count of battles",
            "from a fresh store the auto-player plays N battles through the menu,\nspending as a player does, and "
            "prints the table by ten battles",
            [&o](const std::string& v) -> Problem {
              long long battles = 0;
              if (Problem bad = take_count("--campaign", 10000, v, &battles)) return bad;
              o.campaign = static_cast<int>(battles);
              return std::nullopt;
            }});
  line.add({"--json", "", "", "", "the table as JSON", [&o](const std::string&) -> Problem {
              o.json = true;
              return std::nullopt;
            }});
  // match_runs is 0 by default, which leaves this mode off. The lowest count accepted is 1, so
  // giving the option always turns it on.
  line.add(count_option("--match-balance", 100000,
                        "a scripted player plays RUNS timed matches at each stage and pace\nand prints the table",
                        o.match_runs));
}

// The shared options are added first; describe then words two of them for the sim. The result
// refers to `o` throughout and must not outlive it.
driver::CommandLine sim_command_line(SimOptions& o) {
  driver::CommandLine line;
  driver::add_run_options(line, o);
  line.describe("--data-dir", "keep progress in DIR/prefs.db (default: in memory)");
  line.describe("--run", "game seconds to run after the script, 0 to 86400 (with --bot: to play)");
  add_play_options(line, o);
  add_balance_options(line, o);
  return line;
}

// Apart from the goes_with checks because --json has two possible partners, and either one is
// enough.
bool json_has_a_table(const driver::CommandLine& line, std::string* error) {
  if (!line.given("--json") || line.given("--balance") || line.given("--campaign")) return true;
  *error = "--json goes with --balance or --campaign";
  return false;
}

// The tables and a replay are runs of their own: an option of another run would be ignored.
bool check_modes(const driver::CommandLine& line, std::string* error) {
  // The chain stops at the first rule that fails, so `*error` describes one problem even when
  // several options clash.
  return line.only_with("--replay", "plays the recording alone", {"--assets"}, error) &&
         line.only_with("--balance", "", {"--runs", "--seed", "--jobs", "--json", "--assets"}, error) &&
         line.only_with("--match-balance", "", {"--seed", "--assets"}, error) &&
         line.only_with("--campaign", "", {"--seed", "--json", "--assets"}, error) &&
         line.goes_with("--runs", "--balance", error) && line.goes_with("--marks", "--screenshot", error) &&
         line.goes_with("--jobs", "--balance", error) && json_has_a_table(line, error);
}

}  // namespace

// The program's name in argv[0] is skipped, and an argc of 0 or 1 gives an empty list. Defaults
// stay in place for whatever was not given.
std::optional<SimOptions> parse_sim_options(int argc, const char* const* argv, std::string* error) {
  SimOptions o;
  driver::CommandLine line = sim_command_line(o);
  const std::vector<std::string> args =
      argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
  if (!line.parse(args, error) || !check_modes(line, error)) return std::nullopt;
  return o;
}

std::string sim_help_text() {
  // The command line needs an options object to bind its handlers to, though nothing is parsed
  // into this one.
  SimOptions unused;
  return std::string(kSimUsage) + "Options:\n" + sim_command_line(unused).help_text();
}

}  // namespace sim
