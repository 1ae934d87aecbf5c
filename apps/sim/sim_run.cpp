/*
 * Carries out one sim run from parsed options and answers with its exit code. run_sim settles help
 * and version first, then the assets, then the modes that stand alone: balance, matches, campaign
 * and replay. What remains is an ordinary run: load the script, install the preferences, apply
 * presets, and let run_world boot the game, play it and write what was asked for. Results go to
 * `out` and complaints to `err`, so a table can be piped without mixing in messages.
 */
#include "sim_run.h"

#include <iostream>

#include "backends/sqlite/sqlite_preference_store.h"
#include "driver/asset_dir.h"
#include "driver/balance.h"
#include "driver/bot_play.h"
#include "driver/campaign.h"
#include "driver/dump.h"
#include "driver/frame_recorder.h"
#include "driver/match_balance.h"
#include "driver/pref_assignment.h"
#include "driver/progress_line.h"
#include "driver/replay.h"
#include "driver/screen_marks.h"
#include "driver/screenshot.h"
#include "driver/script_player.h"
#include "driver/sound_setup.h"
#include "engine/core/world.h"
#include "engine/store/memory_preference_store.h"
#include "engine/view/screen.h"
#include "game/auto_player.h"
#include "game/game.h"
#include "png_painter.h"

namespace sim {

namespace {

constexpr int kDone = 0;
constexpr int kExpectationFailed = 1;
constexpr int kBadInput = 2;
// Bounds a --bot run without a time, which could otherwise go on for as long as its battle does
// not end.
constexpr double kLongestBattle = 3600;  // seconds of play

std::optional<driver::Script> load_script(const std::string& file, std::ostream& err) {
  // No file gives an empty script, so run_world needs no separate case; nullopt is left to mean a
  // failed read.
  if (file.empty()) return driver::Script{};
  std::string error;
  auto script = driver::read_script_file(file, &error);
  if (!script) err << "hexbastion-sim: " << error << "\n";
  return script;
}

// A store that cannot be used plays on in memory; its notices go to `err` as they come.
void open_store(const SimOptions& o, std::ostream& err) {
  // The memory store is the default and is replaced when a data directory was given. The listener
  // goes on before the store is moved into place, and it holds `err` by reference, so run_sim has
  // to remove it at the end.
  std::unique_ptr<engine::PreferenceStore> store = std::make_unique<engine::MemoryPreferenceStore>();
  if (!o.data_dir.empty()) store = engine::open_progress_store(std::filesystem::path(o.data_dir) / "prefs.db");
  store->notices().listen([&err](const std::string& notice) { err << "hexbastion-sim: " << notice << "\n"; });
  engine::install_prefs(std::move(store));
}

bool apply_sets(const std::vector<std::string>& sets, std::ostream& err) {
  std::string error;
  if (driver::apply_pref_assignments(engine::prefs(), sets, &error)) return true;
  err << "hexbastion-sim: " << error << "\n";
  return false;
}

int finish(engine::World& world, const SimOptions& o, std::ostream& out, std::ostream& err) {
  if (o.dumps.empty()) return kDone;
  std::string error;
  auto report = driver::build_dump(world, o.dumps, &error);
  if (!report) {
    err << "hexbastion-sim: " << error << "\n";
    return kBadInput;
  }
  // Text that is not valid UTF-8 gets replacement characters; with the default handler dump would
  // throw on it.
  out << report->dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return kDone;
}

int run_replay(const SimOptions& o, std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<driver::Recording> recording = driver::read_recording(o.replay, &error);
  if (!recording) {
    err << "hexbastion-sim: " << error << "\n";
    return kBadInput;
  }
  driver::ReplayCheck check = driver::replay_headless(*recording, &error);
  // An error here means the replay could not be carried out, which is exit code 2. A replay that
  // ran but came out differently is 1, from check.same below.
  if (!error.empty()) {
    err << "hexbastion-sim: " << o.replay << ": " << error << "\n";
    return kBadInput;
  }
  (check.same ? out : err) << "hexbastion-sim: " << check.message << "\n";
  return check.same ? kDone : kExpectationFailed;
}

// Without a time to run, one battle to its end; a battle that outlasts the bound is reported.
void play_bot(engine::World& world, std::optional<double> run, std::ostream& err) {
  game::AutoPlayer player(world);
  driver::BotPlay play;
  // Given 60 seconds, the bound is frames_in(60) and no battle count is set. Given no time, it is
  // frames_in(3600) with a stop after one battle.
  play.most_frames = driver::frames_in(run.value_or(kLongestBattle));
  play.stop_after_battles = run ? 0 : 1;
  driver::play_with_bot(world, player, play);
  // Only a message: play_bot returns nothing, so the exit code does not change and the outputs
  // after it are still written.
  if (!run && player.battles_finished() == 0) {
    err << "hexbastion-sim: the battle had not ended after " << kLongestBattle << " s of play\n";
  }
}

int run_world(const SimOptions& o, const driver::Script& script, std::ostream& out, std::ostream& err) {
  driver::ScriptOptions defaults = script.options;
  // The command line wins over the script's own options, and 1 is the last resort, so a run
  // without a seed is repeatable. Scene and run time below follow the same order.
  const uint64_t seed = o.seed.value_or(defaults.seed.value_or(1));
  engine::World world(seed);
  world.service<engine::Screen>().shown = !o.screenshot.empty();
  // Silent, but with the player's levels, so that what the settings show is what a window would play.
  driver::prepare_audio(std::nullopt);
  const int scene = o.scene.value_or(defaults.scene.value_or(-1));
  // Started before boot, while the world has not run yet. Null means no recording was asked for.
  driver::FrameRecorder* recorder = o.record.empty() ? nullptr : &driver::start_recording(world, seed, scene);
  game::boot(world, scene);
  driver::RunResult result = driver::run_actions(world, script);
  // A script that stops early ends the run here: no recording, picture or dump is written.
  if (result.status != driver::RunResult::Status::Done) {
    err << "hexbastion-sim: " << result.message << "\n";
    return driver::exit_code(result);
  }
  std::optional<double> run = o.run_seconds ? o.run_seconds : defaults.run_seconds;
  if (o.bot) {
    play_bot(world, run, err);
  } else if (run && *run > 0) {
    world.advance(static_cast<float>(*run));
  }
  // Flushed before the recorder reads the preferences and before any later step can return with an
  // error.
  engine::prefs().flush();
  if (recorder) {
    recorder->finish(engine::prefs());
    std::string error;
    if (!driver::write_recording(recorder->recording(), o.record, &error)) {
      err << "hexbastion-sim: " << error << "\n";
      return kBadInput;
    }
  }
  if (!o.screenshot.empty()) {
    std::string error, notice;
    bool written = save_png(driver::screenshot_of(world), o.screenshot, &error, &notice);
    if (!notice.empty()) err << "hexbastion-sim: " << notice << "\n";
    // The marks are tried only once the picture is written, so `error` holds the message of
    // whichever step failed.
    if (!written || (!o.marks.empty() && !driver::write_screen_marks(world, o.marks, &error))) {
      err << "hexbastion-sim: " << error << "\n";
      return kBadInput;
    }
  }
  return finish(world, o, out, err);
}

int run_balance(const SimOptions& o, std::ostream& out, std::ostream& err) {
  driver::BalanceRequest request;
  request.first_level = o.balance->first;
  request.last_level = o.balance->second;
  request.runs = o.runs;
  request.jobs = o.jobs;
  request.seed = o.seed.value_or(1);
  // Both end levels are played: 3-9 with 100 runs is 7 * 100 = 700 battles, the total the progress
  // line counts towards.
  const long battles = static_cast<long>(request.last_level - request.first_level + 1) * request.runs;
  driver::ProgressLine progress(err, driver::is_terminal(err), "balance", battles, "battles");
  request.progress = [&progress](long done, int level) { progress.advance(done, "level " + std::to_string(level)); };
  try {
    std::vector<driver::LevelBalance> table = driver::balance_table(request);
    // The progress line goes before the table is printed, since both may share a terminal. The
    // catch below clears it for the same reason.
    progress.clear();
    if (o.json) {
      out << driver::balance_json(table).dump(2) << "\n";
    } else {
      out << driver::balance_text(table);
    }
  } catch (const engine::DataError& e) {
    progress.clear();
    err << "hexbastion-sim: " << e.what() << "\n";
    return kBadInput;
  }
  return kDone;
}

int run_campaign(const SimOptions& o, std::ostream& out, std::ostream& err) {
  driver::CampaignRequest request;
  request.battles = *o.campaign;
  request.seed = o.seed.value_or(1);
  driver::ProgressLine progress(err, driver::is_terminal(err), "campaign", request.battles, "battles");
  // The callback refers to the local `progress`, which is declared after `request` but lives until
  // the function returns, past the campaign_table call that uses it.
  request.progress = [&progress](long played, int level) {
    progress.advance(played, "level " + std::to_string(level));
  };
  try {
    std::vector<driver::CampaignStretch> table = driver::campaign_table(request);
    progress.clear();
    if (o.json) {
      out << driver::campaign_json(table).dump(2) << "\n";
    } else {
      out << driver::campaign_text(table);
    }
  } catch (const engine::DataError& e) {
    progress.clear();
    err << "hexbastion-sim: " << e.what() << "\n";
    return kBadInput;
  }
  return kDone;
}

}  // namespace

int run_sim(const SimOptions& o, std::ostream& out, std::ostream& err) {
  // Answered before the assets are looked for, so help and version work without any.
  if (o.help) {
    out << sim_help_text();
    return kDone;
  }
  if (o.version) {
    out << "hexbastion-sim 0.1.0\n";
    return kDone;
  }
  std::string error;
  if (!driver::use_assets(o.assets, &error)) {
    err << "hexbastion-sim: " << error << "\n";
    return kBadInput;
  }
  // These modes return before open_store, so this function installs no player's progress for them.
  // check_modes has already refused to combine them, so their order here decides nothing for
  // parsed options.
  if (o.balance) return run_balance(o, out, err);
  if (o.match_runs > 0) {
    out << driver::match_text(driver::match_table(o.match_runs, o.seed.value_or(1)));
    return kDone;
  }
  if (o.campaign) return run_campaign(o, out, err);
  if (!o.replay.empty()) return run_replay(o, out, err);
  auto script = load_script(o.script, err);
  if (!script) return kBadInput;
  open_store(o, err);
  // Stays at bad input when a preset is refused or a DataError is caught; only run_world replaces
  // it.
  int code = kBadInput;
  // The script's presets go first, so the command line has the last word on a key set by both. If
  // the script's fail, the others are not tried.
  if (apply_sets(script->options.set, err) && apply_sets(o.set, err)) {
    try {
      code = run_world(o, *script, out, err);
    } catch (const engine::DataError& e) {
      err << "hexbastion-sim: " << e.what() << "\n";
    }
  }
  // The preferences stay installed after this call, while the listener refers to the caller's
  // stream, so it is taken off before returning.
  engine::prefs().notices().listen(nullptr);
  return code;
}

}  // namespace sim
