#pragma once
// How one preference value is written as text in the browser's local storage: a JSON object with one
// member naming the kind, readable in the browser's storage inspector.
//   {"int":12}   {"float":80.5}   {"string":"Ann"}   {"float":"nan"} (JSON has no NaN or infinity)
#include <optional>
#include <string>
#include <variant>

#include "engine/store/preference_store.h"

namespace web {

using StoredValue = std::variant<int, float, std::string>;

inline engine::ValueKind kind_of(const StoredValue& value) { return static_cast<engine::ValueKind>(value.index()); }

std::string stored_text(const StoredValue& value);

// The value the text holds; nothing with `*problem` saying what is wrong when the text is not one this
// store writes: not JSON, another shape, an int past 32 bits or with a fraction, a float past float range.
std::optional<StoredValue> parse_stored_text(const std::string& text, std::string* problem);

}  // namespace web
