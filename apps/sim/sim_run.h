#pragma once
#include <iosfwd>

#include "sim_options.h"

namespace sim {

// Opens the store, applies --set, loads the scene, runs the script, advances --run seconds and prints
// the dumps. Answers the exit code: 0 done, 1 an expectation failed, 2 bad arguments or data.
int run_sim(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace sim
