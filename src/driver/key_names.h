#pragma once
// The names of the keys a script may press: the window's names for them (SDL's), which the scenes give
// their buttons. Case does not matter, as for the buttons.
#include <string_view>

namespace driver {

// A letter, a digit, F1 to F12, or a named key (kKeyNamesText).
bool is_key_name(std::string_view name);

inline constexpr const char* kKeyNamesText =
    "a letter, a digit, F1 to F12, Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, "
    "PageDown, Up, Down, Left or Right";

}  // namespace driver
