#pragma once
// Registers every component type a test world may hold: the engine's, the game's and the spies'.
// Idempotent; each fixture calls it before it builds anything.
namespace test_support {

void register_types();

}  // namespace test_support
