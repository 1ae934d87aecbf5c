/*
 * Converts a preference value to and from a JSON object with a single member, whose name gives the
 * kind and whose value gives the content. stored_text writes it; parse_stored_text checks the
 * shape, picks int_from or float_from by the name, and answers nothing with a reason in `problem`
 * when the text does not fit. Naming the kind keeps the int 3 apart from the float 3.
 */
#include "backends/web/stored_text.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_reading.h"
#include "engine/core/quoting.h"

namespace web {

namespace {

using nlohmann::json;

// Written and looked up alike, so a renamed member would make values already stored unreadable.
constexpr const char* kIntMember = "int";
constexpr const char* kFloatMember = "float";
constexpr const char* kStringMember = "string";
// A stored value nests one level; anything deeper is damage, read no further than this.
constexpr std::size_t kDeepest = 8;

// JSON has no NaN or infinity, and nlohmann would write them as null, so they travel as words that
// float_from knows. Widening to double is exact, so a finite float comes back unchanged.
json float_json(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return static_cast<double>(value);
}

std::optional<StoredValue> int_from(const json& value, std::string* problem) {
  if (value.is_number_integer()) {
    // nlohmann keeps a negative number signed and a positive one unsigned; both fit in 64 bits here.
    bool fits = value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                    : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    // 2147483647 passes, 2147483648 is refused, and so is -2147483649. A number written as 3.0 is
    // no integer to nlohmann and gets the other message.
    if (fits) return static_cast<int>(value.get<std::int64_t>());
    *problem = "the whole number " + engine::quote_json(value) + " is out of range";
    return std::nullopt;
  }
  *problem = "an int holds " + engine::quote_json(value);
  return std::nullopt;
}

std::optional<StoredValue> float_from(const json& value, std::string* problem) {
  // Only these three words count; another string falls through to the last message.
  if (value.is_string()) {
    const std::string& word = value.get_ref<const std::string&>();
    if (word == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (word == "inf") return std::numeric_limits<float>::infinity();
    if (word == "-inf") return -std::numeric_limits<float>::infinity();
  }
  if (value.is_number()) {
    double number = value.get<double>();
    // The range is checked while still a double, because converting one beyond float's range is
    // undefined: 1e39 is refused. Whole numbers are accepted, so {"float":3} reads as 3.0.
    if (std::isfinite(number) && std::fabs(number) <= FLT_MAX) return static_cast<float>(number);
    *problem = "the number " + engine::quote_json(value) + " is out of range";
    return std::nullopt;
  }
  *problem = "a float holds " + engine::quote_json(value);
  return std::nullopt;
}

}  // namespace

std::string stored_text(const StoredValue& value) {
  json document = json::object();
  switch (kind_of(value)) {
    case engine::ValueKind::Int: document[kIntMember] = std::get<int>(value); break;
    case engine::ValueKind::Float: document[kFloatMember] = float_json(std::get<float>(value)); break;
    case engine::ValueKind::String: document[kStringMember] = std::get<std::string>(value); break;
  }
  // A name with broken UTF-8 is kept with replacement characters rather than lost.
  return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<StoredValue> parse_stored_text(const std::string& text, std::string* problem) {
  std::string ignored;
  // Lets callers pass null when they don't want the reason; the code below can then write through
  // `problem` unconditionally.
  if (!problem) problem = &ignored;
  engine::JsonProblem bad;
  std::optional<json> read = engine::read_json(text, kDeepest, &bad);
  if (!read) {
    *problem = bad.depth > kDeepest ? "it is " + bad.message : "it is not JSON";
    return std::nullopt;
  }
  const json& document = *read;
  if (!document.is_object() || document.size() != 1) {
    *problem = "it is not an object with one of \"int\", \"float\" or \"string\"";
    return std::nullopt;
  }
  auto member = document.begin();
  const std::string& name = member.key();
  const json& value = member.value();
  if (name == kIntMember) return int_from(value, problem);
  if (name == kFloatMember) return float_from(value, problem);
  // A "string" member holding something else ends in the same message as an unknown name.
  if (name == kStringMember && value.is_string()) return value.get<std::string>();
  *problem = "it holds " + engine::quote_json(name) + ": " + engine::quote_json(value);
  return std::nullopt;
}

}  // namespace web
