#pragma once
// The browser's strings are UTF-16 code units, and nothing keeps a script from storing a surrogate
// without its partner. The module reads them as UTF-8 with each such unit replaced on its own.
#include <string>
#include <string_view>

namespace web {

// `units` as UTF-8; a surrogate that is not half of a pair becomes U+FFFD and takes nothing after it.
std::string utf8_from_utf16(std::u16string_view units);

}  // namespace web
