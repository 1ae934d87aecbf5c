/*
 * Turns an argument list into calls on a table of options, then answers which of them were given.
 * The options are added first; parse looks each argument up, calls its take and notes its main
 * name. The checks on combinations read those notes, so they tell something only after parse has
 * run, while help_text needs the table alone.
 */
#include "driver/command_line.h"

#include <algorithm>

#include "engine/core/quoting.h"

namespace driver {

namespace {

constexpr std::size_t kHelpColumn = 25;

bool always_allowed(std::string_view name) { return name == "--help" || name == "--version"; }

// "--a", "--a and --b", "--a, --b and --c".
std::string listed(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

void CommandLine::add(CommandOption option) { options_.push_back(std::move(option)); }

void CommandLine::describe(std::string_view name, std::string help) {
  if (CommandOption* option = find(name)) option->help = std::move(help);
}

// The pointer leads into options_, so a later add may move the vector and leave it dangling. Where
// two options share a name, the one added first is found.
CommandOption* CommandLine::find(std::string_view name) {
  auto it = std::find_if(options_.begin(), options_.end(), [&](const CommandOption& o) {
    return o.name == name || (!o.alias.empty() && o.alias == name);
  });
  return it == options_.end() ? nullptr : &*it;
}

bool CommandLine::parse(const std::vector<std::string>& args, std::string* error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    CommandOption* option = find(arg);
    if (!option) {
      *error = "unknown argument \"" + engine::quote_text(arg) + "\"";
      return false;
    }
    std::string value;
    if (!option->value.empty()) {
      if (i + 1 >= args.size()) {
        *error = option->name + " needs " + option->needs;
        return false;
      }
      // The next argument is the value whatever it looks like: in "--seed --help" the second word
      // goes to the take of "--seed".
      value = args[++i];
    }
    if (std::optional<std::string> problem = option->take(value)) {
      *error = *problem;
      return false;
    }
    // The main name is kept even when the alias was typed, so given must be asked with the main
    // name. Options ahead of a failing argument have already been taken, and nothing undoes them.
    given_.push_back(option->name);
  }
  return true;
}

bool CommandLine::given(std::string_view name) const {
  return std::find(given_.begin(), given_.end(), name) != given_.end();
}

bool CommandLine::only_with(std::string_view mode, std::string_view doing, const std::vector<std::string_view>& allowed,
                            std::string* error) const {
  if (!given(mode)) return true;
  for (const std::string& name : given_) {
    if (name == mode || always_allowed(name)) continue;
    if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) continue;
    *error = std::string(mode) + (doing.empty() ? " takes only " : " " + std::string(doing) + ": it takes only ") +
             listed(allowed) + ", not " + name;
    return false;
  }
  return true;
}

bool CommandLine::goes_with(std::string_view option, std::string_view partner, std::string* error,
                            std::string_view why) const {
  // The rule runs one way: the partner may be given without the option.
  if (!given(option) || given(partner)) return true;
  *error = std::string(option) + " goes with " + std::string(partner);
  if (!why.empty()) *error += " (" + std::string(why) + ")";
  return false;
}

std::string CommandLine::help_text() const {
  std::string text;
  for (const CommandOption& option : options_) {
    std::string names = option.alias.empty() ? option.name : option.alias + ", " + option.name;
    std::string head = "  " + names + (option.value.empty() ? "" : " " + option.value);
    // At least one space follows the head. One of 12 characters is padded to 25, but one of 30
    // becomes 31, and its first help line starts there while the further lines stay at 25.
    head.resize(std::max(head.size() + 1, kHelpColumn), ' ');
    std::string_view help = option.help;
    // The first pass runs even for an empty help, so such an option still gets its line.
    for (bool first = true; first || !help.empty(); first = false) {
      std::size_t end = help.find('\n');
      text += (first ? head : std::string(kHelpColumn, ' ')) + std::string(help.substr(0, end)) + "\n";
      help = end == std::string_view::npos ? std::string_view{} : help.substr(end + 1);
    }
  }
  return text;
}

}  // namespace driver
