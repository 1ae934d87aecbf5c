#include "driver/pref_assignment.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/store/preference_store.h"

namespace driver {

namespace {

bool is_valid_key(const std::string& key) {
  if (key.empty() || key.size() > 200) return false;
  for (unsigned char c : key) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

std::optional<std::string> parse_quoted(const std::string& v, std::string* error) {
  if (v.size() < 2 || v.back() != '"') {
    *error = "a string value must be closed by a double quote: " + v;
    return std::nullopt;
  }
  std::string out;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    if (v[i] == '\\' && i + 2 < v.size()) {
      out.push_back(v[++i]);
    } else if (v[i] == '"') {
      *error = "an unescaped double quote inside a string value: " + v;
      return std::nullopt;
    } else {
      out.push_back(v[i]);
    }
  }
  return out;
}

}  // namespace

std::optional<PrefAssignment> parse_pref_assignment(const std::string& text, std::string* error) {
  size_t eq = text.find('=');
  if (eq == std::string::npos) {
    *error = "expected KEY=VALUE, got \"" + text + "\"";
    return std::nullopt;
  }
  PrefAssignment out;
  out.key = text.substr(0, eq);
  std::string value = text.substr(eq + 1);
  if (!is_valid_key(out.key)) {
    *error = "not a usable key: \"" + out.key + "\"";
    return std::nullopt;
  }
  if (value.empty()) {
    *error = "no value for " + out.key + " (write " + out.key + "=\"\" for an empty string)";
    return std::nullopt;
  }
  if (value.front() == '"') {
    auto s = parse_quoted(value, error);
    if (!s) return std::nullopt;
    out.value = *s;
    return out;
  }
  // The number must be the whole text: a script's string may hold a NUL, where strtoll would stop.
  const char* text_end = value.c_str() + value.size();
  errno = 0;
  char* end = nullptr;
  long long whole = std::strtoll(value.c_str(), &end, 10);
  if (end == text_end && errno == 0) {
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
      *error = "value out of the range of a 32-bit int: " + text;
      return std::nullopt;
    }
    out.value = static_cast<int>(whole);
    return out;
  }
  errno = 0;
  double real = std::strtod(value.c_str(), &end);
  if (end == text_end && errno == 0 && std::isfinite(real) && std::fabs(real) <= 3.4e38) {
    out.value = static_cast<float>(real);
    return out;
  }
  *error = "value of " + out.key + " is neither a number nor a \"quoted string\": " + value;
  return std::nullopt;
}

void write_assignment(engine::PreferenceStore& store, const PrefAssignment& a) {
  if (auto* i = std::get_if<int>(&a.value)) store.set_int(a.key, *i);
  if (auto* f = std::get_if<float>(&a.value)) store.set_float(a.key, *f);
  if (auto* t = std::get_if<std::string>(&a.value)) store.set_string(a.key, *t);
}

bool apply_pref_assignments(engine::PreferenceStore& store, const std::vector<std::string>& texts,
                            std::string* error) {
  for (const std::string& text : texts) {
    std::string why;
    auto assignment = parse_pref_assignment(text, &why);
    if (!assignment) {
      *error = "--set " + text + ": " + why;
      return false;
    }
    write_assignment(store, *assignment);
  }
  return true;
}

}  // namespace driver
