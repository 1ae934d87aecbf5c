#pragma once
// Prefix followed by the decimal digits of n. Built by appending: GCC 12 at -O3 warns falsely
// (-Wrestrict) on a literal plus std::to_string(n).
#include <string>

namespace test_support {

inline std::string numbered(std::string prefix, long long n) {
  prefix += std::to_string(n);
  return prefix;
}

}  // namespace test_support
