#pragma once
// --screenshot: the game run for a while without a window, then one frame painted into a PNG.
#include <optional>

#include "options.h"
#include "script_player.h"

namespace desktop {

// Answers the exit code: 0 written, 1 a script's expectation failed, 2 bad data or an unwritable file.
int run_headless(const Options& options, std::optional<ScriptPlayer> script);

}  // namespace desktop
