#pragma once
// Reading a stored value the game can use. A value that is there but cannot be used (of another kind, a
// number that is not finite, a base health at or below 0) stays in the store as it is; the caller goes on
// with what it holds, and the store's notices say so, once for each key.
#include <optional>
#include <string>

#include "engine/store/preference_store.h"

namespace progress {

// Nothing when `key` is absent or unusable; `in_use` is what the caller then goes on with, for the notice.
std::optional<int> usable_int(const engine::PreferenceStore& store, const std::string& key, int in_use);
std::optional<float> usable_float(const engine::PreferenceStore& store, const std::string& key, float in_use);
std::optional<std::string> usable_string(const engine::PreferenceStore& store, const std::string& key,
                                         const std::string& in_use);

}  // namespace progress
