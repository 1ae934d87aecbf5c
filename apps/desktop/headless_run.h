#pragma once
// --screenshot: the game run without a window as the sim runs it (the script, then --run seconds), then one
// frame painted into a PNG.
#include "driver/script.h"
#include "options.h"

namespace desktop {

// Answers the exit code: 0 written, 1 a script's expectation failed, 2 bad data or an unwritable file.
int run_headless(const Options& options, const driver::Script& script);

}  // namespace desktop
