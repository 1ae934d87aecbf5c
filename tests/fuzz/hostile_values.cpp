/*
 * Turns input bytes into awkward ints, floats and strings. In each function one byte picks the
 * case, and some cases draw more bytes for the value, so how much input is used depends on what
 * was picked.
 */
#include "fuzz/hostile_values.h"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace fuzz {

namespace {

constexpr size_t kLongestString = 256 * 1024;

}  // namespace

int hostile_int(ByteReader& in) {
  switch (in.byte() % 8) {
    case 0: return 0;
    case 1: return -1;
    case 2: return INT_MIN;
    case 3: return INT_MAX;
    // Small values of either sign: a byte of 200 becomes -56.
    case 4: return static_cast<int8_t>(in.byte());
    case 5: return -static_cast<int>(in.byte()) * 1000;
    default: return static_cast<int>(in.u32());
  }
}

float hostile_float(ByteReader& in) {
  switch (in.byte() % 10) {
    case 0: return std::numeric_limits<float>::quiet_NaN();
    case 1: return std::numeric_limits<float>::infinity();
    case 2: return -std::numeric_limits<float>::infinity();
    case 3: return FLT_MAX;
    case 4: return -FLT_MAX;
    case 5: return std::numeric_limits<float>::denorm_min();
    case 6: return -0.0f;
    case 7: return static_cast<float>(static_cast<int8_t>(in.byte()));
    default: return std::bit_cast<float>(in.u32());
  }
}

std::string hostile_string(ByteReader& in) {
  switch (in.byte() % 4) {
    case 0: return "";
    case 1: {
      // Bytes 3 and 12 give 3 << (12 % 11) = 6 characters.
      size_t length = std::min<size_t>(static_cast<size_t>(in.byte()) << (in.byte() % 11), kLongestString);
      std::string pattern = in.bytes(1 + in.byte() % 4);
      // An empty pattern would never lengthen out, and the loop below would not end.
      if (pattern.empty()) pattern = "W";
      std::string out;
      while (out.size() < length) out += pattern;
      // Whole patterns may overshoot: four bytes repeated for a length of 6 make 8, cut back here.
      out.resize(length);
      return out;
    }
    default: return in.bytes(in.byte());
  }
}

}  // namespace fuzz
