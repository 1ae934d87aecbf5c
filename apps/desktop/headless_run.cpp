/*
 * Boots a world without a window, plays the script, runs any extra seconds and paints the state
 * reached into a PNG. Preferences are assigned before the world boots, and a recording is written
 * before the picture. Every failure prints one line and ends the run at once, so a failed step
 * leaves the later outputs unwritten.
 */
#include "headless_run.h"

#include <cstdio>

#include "backends/sdl/screenshot.h"
#include "data_dir.h"
#include "driver/frame_recorder.h"
#include "driver/pref_assignment.h"
#include "driver/screenshot.h"
#include "driver/script_player.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/game.h"

namespace desktop {

namespace {

int fail(const std::string& message, int code) {
  std::fprintf(stderr, "hexbastion: %s\n", message.c_str());
  return code;
}
}  // namespace

int run_headless(const Options& options, const driver::Script& script) {
  // Progress stays in memory unless a folder is named, so a picture never touches the player's own.
  if (!options.data_dir.empty()) {
    std::string notices;
    open_progress(options.data_dir, &notices);
    if (!notices.empty()) std::fprintf(stderr, "hexbastion: %s\n", notices.c_str());
  }
  std::string error;
  if (!driver::apply_pref_assignments(engine::prefs(), script.options.set, &error)) return fail(error, 2);
  // The command line wins over the script, and the script over the default: --seed 7 with a script
  // seed of 3 gives 7, and neither gives 1. The scene follows the same order and falls back to -1.
  const uint64_t seed = options.seed.value_or(script.options.seed.value_or(1));
  const int scene = options.scene.value_or(script.options.scene.value_or(-1));
  engine::World world(seed);
  // A null recorder means no --record was given. Recording starts before boot so that it is in
  // place from the first frame.
  driver::FrameRecorder* recorder = options.record.empty() ? nullptr : &driver::start_recording(world, seed, scene);
  try {
    game::boot(world, scene);
    driver::RunResult result = driver::run_actions(world, script);
    // Returning here skips the flush, the recording and the picture.
    if (result.status != driver::RunResult::Status::Done) return fail(result.message, driver::exit_code(result));
    world.advance(static_cast<float>(options.run_seconds.value_or(script.options.run_seconds.value_or(0))));
  } catch (const std::exception& problem) {
    return fail(problem.what(), 2);
  }
  engine::prefs().flush();
  if (recorder) {
    recorder->finish(engine::prefs());
    if (!driver::write_recording(recorder->recording(), options.record, &error)) return fail(error, 2);
  }
  driver::Screenshot shot = driver::screenshot_of(world);
  std::string notice;
  bool written = hb::save_screenshot(shot.list, shot.width, shot.height, shot.font_folders, shot.icon_folder,
                                     options.screenshot, &error, &notice);
  if (!notice.empty()) std::fprintf(stderr, "hexbastion: %s\n", notice.c_str());
  return written ? 0 : fail(error, 2);
}

}  // namespace desktop
