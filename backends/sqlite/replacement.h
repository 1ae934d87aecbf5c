#pragma once
// Replacing a damaged store by a fresh one that holds what could be read of it, built beside it so that
// the process may be killed at any moment:
//   1. "<file>.damaged-<stamp>.fresh" is made. While it exists, a replacement is under way, and the
//      damaged store goes to "<file>.damaged-<stamp>".
//   2. The fresh store is built in it with every row salvaged, in one transaction.
//   3. The damaged file moves aside, then its companions ("-wal", "-shm", "-journal").
//   4. The fresh store takes the file's name.
// A start that finds the file of step 1 with the store still in place removes it and starts again. With
// the store gone, it moves what is left aside and builds the fresh store again from the damaged one.
#include <filesystem>
#include <optional>
#include <string>

#include "backends/sqlite/salvage.h"

namespace engine::sqlite_backend {

struct Replacement {
  bool done = false;            // the fresh store has the file's name
  std::string failure;          // why not, when not
  bool started = false;         // the damaged store has left its place (a later start finishes)
  std::filesystem::path aside;  // where the damaged store is, once it moved
  Salvage salvage;              // what was read of it
  int copied = 0;               // the rows of `salvage` the fresh store holds
};

// Replaces `file` (damaged, or missing with its companions left) by a fresh store of what reads of it.
Replacement replace_store(const std::filesystem::path& file);

// The file of step 1 of a replacement of `file` that a killed process left, if any.
std::optional<std::filesystem::path> interrupted_replacement(const std::filesystem::path& file);
// Finishes it when the store has already left its place (a replacement with `started` set); else removes
// it, for the store to be judged again, and answers one that is not `done`.
Replacement finish_replacement(const std::filesystem::path& file, const std::filesystem::path& fresh);

}  // namespace engine::sqlite_backend
