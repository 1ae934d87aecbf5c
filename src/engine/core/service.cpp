/*
 * Counts slots up from 0, atomically, so concurrent callers get different ones.
 */
#include "engine/core/service.h"

#include <atomic>

namespace engine::detail {

uint32_t next_service_slot() {
  static std::atomic<uint32_t> next{0};
  return next++;
}

}  // namespace engine::detail
