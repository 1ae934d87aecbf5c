#pragma once
// Digests that tell two runs of the game apart: a light one of a frame (every object's name, activity,
// local place, turn and size, and the time), and full ones of the world (every reflected field of every
// component) and of the preference store, for the end of a run.
#include <cstdint>
#include <string>

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine

namespace driver {

uint64_t frame_digest(const engine::World& world);
uint64_t world_digest(engine::World& world);
uint64_t store_digest(const engine::PreferenceStore& store);

// Sixteen hex digits.
std::string digest_text(uint64_t digest);

}  // namespace driver
