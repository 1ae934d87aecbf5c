#pragma once
// A program's command line, read from a table of its options; the same table writes its --help. The
// options the sim and the window share are added by run_options.h, so that their limits and messages
// agree, and each program adds its own.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

struct CommandOption {
  std::string name;   // "--seed"
  std::string alias;  // a short name, "-h"; empty for none
  std::string value;  // what --help calls its value ("N"); empty for a flag
  std::string needs;  // what a missing value is called: "--seed needs a whole number"
  std::string help;   // --help's lines, "\n" between them
  // Takes the value (empty for a flag); a message for a bad one.
  std::function<std::optional<std::string>(const std::string& value)> take;
};

class CommandLine {
 public:
  void add(CommandOption option);
  // Another --help text for an option, where a program says more of it.
  void describe(std::string_view name, std::string help);

  // Every argument in turn; false with `*error` at the first that is unknown, lacks its value or has a
  // bad one.
  bool parse(const std::vector<std::string>& args, std::string* error);
  bool given(std::string_view name) const;

  // With `mode` given, nothing but `allowed` (and --help, --version) may be given beside it: "--replay
  // plays the recording alone: it takes only --assets, not --seed". `doing` may be empty.
  bool only_with(std::string_view mode, std::string_view doing, const std::vector<std::string_view>& allowed,
                 std::string* error) const;
  // `option` without `partner` is refused: "--runs goes with --balance", then `why` in brackets.
  bool goes_with(std::string_view option, std::string_view partner, std::string* error,
                 std::string_view why = {}) const;

  // An option a line: its name and value, then its help, the further lines of which go below.
  std::string help_text() const;

 private:
  CommandOption* find(std::string_view name);

  std::vector<CommandOption> options_;
  std::vector<std::string> given_;
};

}  // namespace driver
