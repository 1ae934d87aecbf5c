/*
 * Decides whether a text names a key: a single character must be a letter or a digit, and anything
 * else must be a function key or match an entry of a fixed list.
 */
#include "driver/key_names.h"

#include <algorithm>
#include <cctype>

namespace driver {

namespace {

// kKeyNamesText spells out the same names for messages, so the two must change together.
constexpr std::string_view kNamedKeys[] = {"Space",    "Return", "Escape", "Tab",  "Backspace",
                                           "Delete",   "Insert", "Home",   "End",  "PageUp",
                                           "PageDown", "Up",     "Down",   "Left", "Right"};

bool same_letters(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool is_function_key(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f')) return false;
  std::string_view digits = name.substr(1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  int number = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
  // "F12" gives 12 and passes; "F13" is too high, and "F05" is refused for its leading zero.
  return digits[0] != '0' && number >= 1 && number <= 12;
}

}  // namespace

bool is_key_name(std::string_view name) {
  if (name.size() == 1) return std::isalnum(static_cast<unsigned char>(name[0])) != 0;
  if (is_function_key(name)) return true;
  return std::any_of(std::begin(kNamedKeys), std::end(kNamedKeys),
                     [&](std::string_view key) { return same_letters(key, name); });
}

}  // namespace driver
