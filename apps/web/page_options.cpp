/*
 * Reads the page's choices from pairs of name and value, each written over its default only if it
 * parses.
 */
#include "page_options.h"

#include <charconv>
#include <string_view>

namespace web {

namespace {

template <class T>
void read_number(std::string_view text, T& out) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "3x", an empty text, "-1" for the unsigned seed or a value
  // too large for T leaves `out` alone.
  if (error == std::errc() && end == text.data() + text.size()) out = value;
}

void read_switch(std::string_view text, bool& out) {
  int value = out ? 1 : 0;
  read_number(text, value);
  out = value != 0;
}

}  // namespace

PageOptions parse_page_options(int argc, char** argv) {
  PageOptions options;
  // A last name without its value is skipped.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view name = argv[i];
    if (name == "--seed") read_number(argv[i + 1], options.seed);
    if (name == "--scene") read_number(argv[i + 1], options.scene);
    if (name == "--reduced-motion") read_switch(argv[i + 1], options.reduced_motion);
    if (name == "--replay") options.replay = std::string_view(argv[i + 1]) == "1";
  }
  return options;
}

}  // namespace web
