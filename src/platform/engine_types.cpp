/*
 * An empty registration hook that leaves the given registry unchanged.
 */
#include "platform/engine_types.h"

#include "platform/reflection.h"

namespace platform {

void register_engine_types(TypeRegistry& registry) {
  (void)registry;
}

}  // namespace platform
