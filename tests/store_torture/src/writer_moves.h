#pragma once
// What the writer does to the store, the way the game's components do it: each move loads through its
// own LevelLoader, changes the fields and saves, logging its intent before and its done after.
#include <cstdint>

#include "commit_log.h"
#include "engine/core/random.h"

namespace torture {

struct WriterSettings {
  // The credit as two separate sets, with no transaction: how the fault looked, for showing the checker
  // catches it.
  bool credit_as_two_sets = false;
};

// Makes one move, chosen by `random`, numbered `number`.
void make_move(uint64_t number, engine::Random& random, CommitLog& log, const WriterSettings& settings);

}  // namespace torture
