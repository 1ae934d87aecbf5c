// hexbastion: the game in a desktop window.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>

#include "backends/sdl/sdl_audio.h"
#include "data_dir.h"
#include "driver/asset_dir.h"
#include "driver/frame_recorder.h"
#include "driver/pref_assignment.h"
#include "driver/replay.h"
#include "driver/screenshot.h"
#include "driver/script.h"
#include "driver/sound_setup.h"
#include "engine/audio/audio_service.h"
#include "engine/core/world.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"
#include "game/game.h"
#include "game_window.h"
#include "headless_run.h"
#include "options.h"

namespace {

// Prints the message and answers 2, the exit code for bad arguments or data, so callers can write
// "return fail(...)".
int fail(const std::string& message) {
  std::fprintf(stderr, "hexbastion: %s\n", message.c_str());
  return 2;
}

std::vector<std::filesystem::path> font_folders() { return driver::font_folders(game::asset_dir()); }

// SDL falls back to an invisible video driver when it finds no display; a window there would play
// unseen, so only a driver asked for by name (SDL_VIDEODRIVER) may be one of those.
bool has_display() {
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (chosen && *chosen) return true;
  // SDL names a current driver only once its video subsystem is up, so this has to be asked after
  // SDL_Init; a null answer counts as no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// A replay plays on a memory store of its own: the player's progress is neither read nor changed.
int replay_in_window(const desktop::Options& options) {
  std::string error;
  std::optional<driver::Recording> recording = driver::read_recording(options.replay, &error);
  if (!recording) return fail(error);
  // Installed before restore_store, which fills whatever engine::prefs() refers to at that moment.
  // The other way round, the recorded values would go into the store in use before.
  engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
  if (!driver::restore_store(engine::prefs(), recording->store, &error)) return fail(options.replay + ": " + error);
  // The display is asked about only if SDL_Init succeeded. Either failure leaves through SDL_Quit,
  // which may also be called after a failed start.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !has_display()) {
    SDL_Quit();
    return fail("no display to open a window on; hexbastion-sim --replay plays a recording without one");
  }
  std::string font_notice;
  hb::Fonts fonts(hb::find_fonts(font_folders(), &font_notice));
  int code = 0;
  {
    // The inner block destroys the window, and with it the SDL renderer, before SDL_Quit below.
    // The world is declared first because the window keeps a reference to it and must go before
    // it.
    engine::World world(recording->seed);
    std::unique_ptr<desktop::GameWindow> window = desktop::GameWindow::open(world, fonts, &error);
    if (!window) {
      code = fail(error);
    } else {
      try {
        driver::start_recording_services(world);
        // A phone's recording lays the game out within the safe area it had.
        world.service<engine::Screen>().unsafe = recording->unsafe;
        // Taken from the recording and set before boot, like the safe area, so the scene starts
        // under the recorded conditions.
        world.service<engine::ViewSettings>().reduced_motion = recording->reduced_motion;
        game::boot(world, recording->scene);
        // No screenshot folder and no script are passed. The window holds only a pointer to the
        // recording, which lives until this function returns.
        desktop::WindowSettings settings{std::nullopt, options.exit_after, std::nullopt, &*recording};
        driver::RunResult failure;
        // The result can be ignored: run answers false only for a failed script, and a replay has
        // none. How the replay went is read from replay_check instead.
        window->run(std::move(settings), &failure);
        const driver::ReplayCheck& check = window->replay_check();
        std::fprintf(check.same ? stdout : stderr, "hexbastion: %s\n", check.message.c_str());
        // A replay that differs ends with 1, which keeps it apart from the 2 of an unreadable
        // recording or an exception.
        code = check.same ? 0 : 1;
      } catch (const std::exception& problem) {
        code = fail(problem.what());
      }
    }
  }
  SDL_Quit();
  return code;
}

int run_window(const desktop::Options& options, std::optional<driver::Script> script) {
  bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!started || !has_display()) {
    // Read before SDL_Quit can clear it. When SDL did start but only on an invisible driver there
    // is no error to quote, and the message leaves out the parentheses.
    std::string reason = started ? "" : SDL_GetError();
    SDL_Quit();
    return fail("no display to open a window on" + (reason.empty() ? "" : " (" + reason + ")") +
                ". Without a display, run the game with hexbastion-sim, or take a picture with "
                "hexbastion --screenshot FILE.png");
  }
  std::string notice;
  std::optional<std::filesystem::path> folder = desktop::data_dir(options.data_dir, &notice);
  // With no folder the store is not opened here and the notice already says why; the game still
  // starts, on whatever engine::prefs() gives.
  if (folder) desktop::open_progress(*folder, &notice);
  if (!notice.empty()) std::fprintf(stderr, "hexbastion: %s\n", notice.c_str());
  // A copy, because the script itself is moved into the window settings further down while the
  // seed and scene are still needed.
  driver::ScriptOptions defaults = script ? script->options : driver::ScriptOptions{};
  std::string error;
  // Applied after the store is opened, so the script's settings land on top of the saved ones.
  if (!driver::apply_pref_assignments(engine::prefs(), defaults.set, &error)) {
    SDL_Quit();
    return fail(error);
  }

  std::string sound_notice;
  std::optional<engine::SoundCatalogue> sounds = driver::read_sound_catalogue(game::asset_dir(), &sound_notice);
  driver::prepare_audio(sounds);
  // A missing catalogue becomes an empty one, and sound trouble is only printed: unlike bad
  // preferences, it does not end the run.
  hb::AudioOpening opening =
      hb::open_audio(sounds.value_or(engine::SoundCatalogue{}), driver::sound_folder(game::asset_dir()));
  engine::audio().install_backend(std::move(opening.backend));
  if (!sound_notice.empty()) std::fprintf(stderr, "hexbastion: %s\n", sound_notice.c_str());
  if (!opening.message.empty()) std::fprintf(stderr, "hexbastion: %s\n", opening.message.c_str());

  std::string font_notice;
  hb::Fonts fonts(hb::find_fonts(font_folders(), &font_notice));
  if (!font_notice.empty()) std::fprintf(stderr, "hexbastion: %s\n", font_notice.c_str());

  int code = 0;
  {
    const uint64_t seed = options.seed.value_or(defaults.seed.value_or(1));
    const int scene = options.scene.value_or(defaults.scene.value_or(-1));
    engine::World world(seed);
    std::unique_ptr<desktop::GameWindow> window = desktop::GameWindow::open(world, fonts, &error);
    if (!window) {
      code = fail(error);
    } else {
      try {
        // Always recorded: the battle's Save replay writes what has been played so far.
        driver::FrameRecorder& recorder = driver::start_recording(world, seed, scene);
        game::boot(world, scene);
        // An empty folder is passed on as it is; the window then puts screenshots and saved
        // replays in the current directory.
        desktop::WindowSettings settings{folder, options.exit_after, std::nullopt};
        if (script) settings.script.emplace(std::move(*script));
        driver::RunResult failure;
        if (!window->run(std::move(settings), &failure)) {
          // Called only to print; its 2 is dropped in favour of the exit code that belongs to the
          // script's result.
          fail(failure.message);
          code = driver::exit_code(failure);
        }
        // Reached after a failed script too, so the recording of a failing run is kept. If writing
        // it fails as well, the script's code is replaced by 2.
        if (!options.record.empty()) {
          recorder.finish(engine::prefs());
          if (!driver::write_recording(recorder.recording(), options.record, &error)) code = fail(error);
        }
      } catch (const std::exception& problem) {
        code = fail(problem.what());
      }
    }
  }
  // Outside the block so that it also runs when the window could not open or the game threw.
  engine::prefs().flush();
  SDL_Quit();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  desktop::ParseResult parsed = desktop::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) return fail(parsed.error + " (try --help)");
  const desktop::Options& options = *parsed.options;
  // Help and version are answered before the assets are looked for, so they work without any.
  if (options.help) {
    std::fputs(desktop::usage_text().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("hexbastion %s\n", HB_VERSION);
    return 0;
  }
  std::string error;
  // Chosen before any mode starts, since fonts, sounds and icons are all looked up from
  // game::asset_dir().
  if (!driver::use_assets(options.assets, &error)) return fail(error);
  std::optional<driver::Script> script;
  if (!options.script.empty()) {
    script = driver::read_script_file(options.script, &error);
    if (!script) return fail(error);
  }
  // The order of these tests settles no conflict: parse_options has already refused --replay
  // together with --screenshot or --script.
  if (!options.replay.empty()) return replay_in_window(options);
  // Without --script an empty script is run, which leaves just the boot and the --run seconds
  // before the picture.
  if (!options.screenshot.empty()) return desktop::run_headless(options, script.value_or(driver::Script{}));
  return run_window(options, std::move(script));
}
