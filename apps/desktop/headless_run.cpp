#include "headless_run.h"

#include <cmath>
#include <cstdio>

#include "data_dir.h"
#include "game/game.h"
#include "backends/sdl/screenshot.h"
#include "engine/core/world.h"

namespace desktop {

namespace {
constexpr int kShotWidth = 720;
constexpr int kShotHeight = 1280;
}  // namespace

int run_headless(const Options& options, std::optional<ScriptPlayer> script) {
  // Progress stays in memory unless a folder is named, so a picture never touches the player's own.
  if (!options.data_dir.empty()) {
    std::string notices;
    open_progress(options.data_dir, &notices);
    if (!notices.empty()) std::fprintf(stderr, "hexbastion: %s\n", notices.c_str());
  }
  engine::World world(options.seed);
  try {
    game::boot(world, options.scene);
    const float frame = engine::World::kDefaultFrame;
    auto frames = static_cast<long>(std::lround(options.run_seconds / frame));
    for (long i = 0; i < frames; ++i) {
      desktop::ScriptFailure failure;
      if (script && !script->before_frame(world, frame, &failure)) {
        std::fprintf(stderr, "hexbastion: %s\n", failure.message.c_str());
        return failure.exit_code;
      }
      world.step(frame);
    }
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "hexbastion: %s\n", problem.what());
    return 2;
  }
  std::string error;
  if (!hb::save_screenshot(world, options.screenshot, kShotWidth, kShotHeight, &error)) {
    std::fprintf(stderr, "hexbastion: %s\n", error.c_str());
    return 2;
  }
  return 0;
}

}  // namespace desktop
