#pragma once
// What every fuzz target shares: the game's types, a fresh store per input, a world that loads the real
// scenes with the game's checks, and a way to report a broken promise.
#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace fuzz {

// Registers every component type; cheap after the first call.
void prepare_game();

// Installs an empty memory store, so one input's progress never leaks into the next.
void install_empty_store();

// Gives `world` the game's own scene table, so a scene change requested by a component loads the real file,
// and the game's scene checks.
void use_game_scenes(engine::World& world);

// Steps `frames` frames of 1/60 s. A DataError (a scene change to a bad or missing scene) ends the
// stepping as an expected rejection; it answers false then.
bool step_frames(engine::World& world, int frames);

// Reads every reflected field of every component back, as the sim's dumps do.
void read_every_field(engine::World& world);

// A promise the code under test broke: prints `what` and aborts, so the fuzzer keeps the input.
[[noreturn]] void finding(const std::string& what);

inline void require(bool holds, const std::string& what) {
  if (!holds) finding(what);
}

}  // namespace fuzz
