// Plays and saves in a loop until it is killed: store_writer DATA_DIR LOG SEED [--credit-as-two-sets].
// Exits 3 if the store does not open cleanly, 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "commit_log.h"
#include "engine/core/random.h"
#include "writer_moves.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: store_writer DATA_DIR LOG SEED [--credit-as-two-sets]\n");
    return 2;
  }
  torture::WriterSettings settings;
  settings.credit_as_two_sets = argc > 4 && std::string(argv[4]) == "--credit-as-two-sets";
  std::string message;
  auto store = engine::open_sqlite_store(std::string(argv[1]) + "/prefs.db", &message);
  if (!store || !message.empty()) {
    std::fprintf(stderr, "store_writer: %s\n", message.c_str());
    return 3;
  }
  engine::install_prefs(std::move(store));
  try {
    torture::CommitLog log(argv[2]);
    engine::Random random(std::strtoull(argv[3], nullptr, 10));
    for (uint64_t number = 1;; ++number) torture::make_move(number, random, log, settings);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "store_writer: %s\n", e.what());
    return 3;
  }
}
