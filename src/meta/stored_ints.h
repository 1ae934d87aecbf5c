#pragma once
// The whole numbers the menu's upgrades keep in the store: seeded once, read with a fallback for a value
// that cannot be used, and written through at once.
#include <string>

namespace meta {

// Stores `value` under `key` only when the store holds nothing there yet.
void seed_int(const std::string& key, int value);
// The stored value, or `fallback` when it is absent or unusable.
int stored_int(const std::string& key, int fallback);
void store_int(const std::string& key, int value);

}  // namespace meta
