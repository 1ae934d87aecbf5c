#pragma once
// Whole-number arithmetic for counters (coins, progress counters): a result past the range of an int
// stops at its end instead of wrapping round to the other sign.
#include <climits>
#include <cstdint>

namespace engine {

constexpr int saturate(int64_t value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

constexpr int saturating_add(int a, int b) { return saturate(static_cast<int64_t>(a) + b); }
constexpr int saturating_sub(int a, int b) { return saturate(static_cast<int64_t>(a) - b); }

}  // namespace engine
