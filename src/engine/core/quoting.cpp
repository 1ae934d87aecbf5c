/*
 * Makes outside text and JSON values fit for a message by bounding their length. Plain text is cut
 * first and then escaped, while JSON is written until it passes the limit and then cut, so a huge
 * value is never printed whole. Both cuts go through boundary_before(), which avoids splitting a
 * UTF-8 character.
 */
#include "engine/core/quoting.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {

bool continues_utf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// `at` must be less than the text's size. In "aé" a cut at 2 falls inside the two-byte é and moves
// back to 1.
std::size_t boundary_before(std::string_view text, std::size_t at) {
  while (at > 0 && continues_utf8(text[at])) --at;
  return at;
}

// Control characters as \xNN: a message stays one line, and a terminal takes no escape sequence from it.
std::string printable(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

// Stops once `out` passes `budget`: every level writes a character first, so the recursion is no
// deeper than the budget.
void write_bounded(const json& value, std::string& out, std::size_t budget) {
  if (out.size() > budget) return;
  switch (value.type()) {
    case json::value_t::array: {
      out += '[';
      bool first = true;
      for (const json& element : value) {
        if (out.size() > budget) return;
        if (!first) out += ',';
        first = false;
        write_bounded(element, out, budget);
      }
      out += ']';
      return;
    }
    case json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = value.begin(); it != value.end(); ++it) {
        if (out.size() > budget) return;
        if (!first) out += ',';
        first = false;
        // Wrapping the key as a JSON string gives it the same quoting and cut as a string value.
        write_bounded(json(it.key().substr(0, budget + 1)), out, budget);
        out += ':';
        write_bounded(it.value(), out, budget);
      }
      out += '}';
      return;
    }
    case json::value_t::string:
      // One byte past the budget is enough to show the caller that the text was too long. The cut
      // may split a character, and dump() would throw on that without the replace handler.
      out += json(value.get_ref<const std::string&>().substr(0, budget + 1))
                 .dump(-1, ' ', false, json::error_handler_t::replace);
      return;
    default: out += value.dump(); return;
  }
}

}  // namespace

std::string quote_text(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return printable(text);
  // The limit counts bytes before escaping, so the result can be longer; the size given is that of
  // the whole text.
  return printable(text.substr(0, boundary_before(text, limit))) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string quote_json(const json& value, std::size_t limit) {
  std::string out;
  write_bounded(value, out, limit);
  // The writer stops early only once past the limit, so anything that fits is complete.
  if (out.size() <= limit) return out;
  out.resize(boundary_before(out, limit));
  return out + "... (cut short)";
}

}  // namespace engine
