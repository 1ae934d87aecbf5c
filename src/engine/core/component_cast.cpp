/*
 * Hands out a new number on each call, from 0, atomically.
 */
#include "engine/core/component_cast.h"

#include <atomic>

namespace engine::detail {

uint32_t next_cast_slot() {
  static std::atomic<uint32_t> next{0};
  return next++;
}

}  // namespace engine::detail
