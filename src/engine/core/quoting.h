#pragma once
// Outside text and values as error messages quote them: a few hundred characters at most, so that a
// 50 MB path in a script gives a one-line message and not 50 MB of standard error.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

inline constexpr std::size_t kQuoteLimit = 200;

// `text` itself when short; else its first characters (cut between UTF-8 sequences), "...", and how
// long the whole is. Control characters show as \xNN.
std::string quote_text(std::string_view text, std::size_t limit = kQuoteLimit);
// The value as compact JSON, cut alike. Writes no more than it shows, however large or deep the value.
std::string quote_json(const nlohmann::json& value, std::size_t limit = kQuoteLimit);

}  // namespace engine
