#pragma once
namespace engine {
class TypeRegistry;
// Registers every component type of the engine layer under its name. Idempotent.
void register_engine_types(TypeRegistry& registry);
}  // namespace engine
