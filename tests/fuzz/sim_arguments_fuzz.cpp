// Bytes as the sim's command line. The first byte picks what is read: one "--set" value, or a whole
// argument list (the rest split at NUL bytes). What the parsers accept must be what they promise.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "driver/pref_assignment.h"
#include "fuzz/fuzz_support.h"
#include "sim_options.h"

namespace {

// Checks one parse from both sides: a refusal must carry a reason, and an accepted value must
// agree with the text it came from.
void check_assignment(const std::string& text) {
  std::string error;
  auto assignment = driver::parse_pref_assignment(text, &error);
  if (!assignment) {
    fuzz::require(!error.empty(), "a refused --set without a reason: " + text);
    return;
  }
  // The first '=' ends the key, so "a=b=c" must give "a".
  fuzz::require(assignment->key == text.substr(0, text.find('=')), "the key is not the text before '='");
  bool number = !std::holds_alternative<std::string>(assignment->value);
  // A parser that stops at a NUL would take "a=5", NUL, "x" as the number 5 and drop the rest
  // without notice. Strings are exempt, as they may hold a NUL.
  fuzz::require(!number || text.find('\0') == std::string::npos, "a number with more text after a NUL");
  if (auto* f = std::get_if<float>(&assignment->value))
    fuzz::require(std::isfinite(*f), "a --set float that is not finite: " + text);
}

// The first entry stands where a program's name goes. The bytes "--seed", NUL, "7" give two
// arguments after it, and an empty text still gives one empty argument.
std::vector<std::string> split_at_nul(const std::string& text) {
  std::vector<std::string> parts{"hexbastion-sim"};
  std::string current;
  for (char c : text) {
    if (c == '\0') {
      parts.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  parts.push_back(current);
  return parts;
}

void check_options(const std::string& text) {
  std::vector<std::string> parts = split_at_nul(text);
  std::vector<const char*> argv;
  // These pointers borrow from parts, which must stay unchanged until parsing is done.
  for (const std::string& part : parts) argv.push_back(part.c_str());
  // Ends the list with a null as main's argv does; the count passed below leaves it out.
  argv.push_back(nullptr);
  std::string error;
  auto options = sim::parse_sim_options(static_cast<int>(parts.size()), argv.data(), &error);
  if (!options) {
    fuzz::require(!error.empty(), "refused arguments without a reason");
    return;
  }
  std::string why;
  // Each kept text is parsed again, so the option parser may not accept an assignment that the
  // assignment parser refuses.
  for (const std::string& set : options->set)
    fuzz::require(driver::parse_pref_assignment(set, &why).has_value(), "kept a --set that does not parse: " + set);
  if (options->scene) fuzz::require(driver::is_scene_index(*options->scene), "a --scene the game does not have");
  if (options->seed) fuzz::require(*options->seed <= driver::kLargestSeed, "a --seed out of range");
  if (options->run_seconds) {
    double run = *options->run_seconds;
    fuzz::require(std::isfinite(run) && run >= 0 && run <= 86400, "a --run out of range");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is nothing to choose by, and size - 1 would wrap around.
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  // An odd first byte picks the argument list, an even one the single value.
  if (data[0] & 1) {
    check_options(rest);
  } else {
    check_assignment(rest);
  }
  return 0;
}
