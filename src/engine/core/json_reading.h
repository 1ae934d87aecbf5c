#pragma once
// Reading JSON that comes from outside with a bound on its nesting. Copying, comparing and printing a
// value recurse once a level, so a value nested 50,000 deep would overflow the stack long after it was
// parsed; this reader never builds one.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonProblem {
  std::string message;    // "not valid JSON: ..." or "nested 50003 levels deep at /0/set; the limit is 64"
  std::size_t depth = 0;  // the deepest nesting found, when that was the problem
  std::string where;      // a JSON pointer to the first value past the limit, cut short when long
};

// The value of `text`, or nothing with `*problem` saying why. Arrays and objects count a level each: `1`
// has depth 0, `[1]` depth 1, `{"a": [1]}` depth 2.
std::optional<nlohmann::json> read_json(std::string_view text, std::size_t max_depth, JsonProblem* problem);

}  // namespace engine
