// The hexbastion program from outside: its command line, its headless screenshots and, under Xvfb,
// its real window playing a script.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "backends/sdl/mesh.h"
#include "backends/sdl/offscreen.h"
#include "engine/core/world.h"
#include "engine/draw/drawing.h"
#include "game/game.h"

namespace {

namespace fs = std::filesystem;

// The desktop program is built beside the sim.
const fs::path kProgram = fs::path(HB_SIM_PATH).parent_path().parent_path() / "desktop" / "hexbastion";

// Runs the built program as a child process through the shell and judges it by its exit code, its
// printed text and the files it leaves behind. DesktopProgram gives a test its own scratch folder
// and covers runs that need no window. DesktopWindow builds on it: run_window() writes a script
// into that folder and wraps the same run() call in xvfb-run, so a second launch in one test finds
// the data the first one kept. Screenshots are compared with a draw list built in this process
// from the same scene. Tests skip themselves when the program, a scene or the X tools they need
// are absent.
struct Outcome {
  // Stays -1 when the pipe cannot be opened or the command ends without a normal exit, so it can
  // match none of the codes 0, 1 and 2 that the tests ask for.
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

// `arguments` after the program, or the whole command when `program` is false.
Outcome run(const std::string& arguments, const std::string& environment = "", bool program = true) {
  // `environment` goes in front of the command, so it may hold variable assignments, a wrapper
  // such as env or xvfb-run, or both. The shell splits the whole text: "--seed ten" becomes two
  // arguments, and '' becomes an empty one.
  std::string command = environment + " " + (program ? kProgram.string() + " " : "") + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  // A line longer than 511 characters arrives in several pieces, which are joined again in
  // `output`. Reading to the end before pclose matters: a child with much to say would otherwise
  // block on a full pipe or be cut off.
  std::array<char, 512> chunk{};
  while (fgets(chunk.data(), chunk.size(), pipe)) outcome.output += chunk.data();
  // pclose waits for the child and returns a wait status, not the exit code. On Linux an exit with
  // 2 comes back as 512, hence the macros that unpack it.
  int status = pclose(pipe);
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

bool scene_exists(int scene) { return fs::exists(fs::path(game::asset_dir()) / game::scene_file(scene)); }

// The scene the window tests open: the battle, where there is a board to drag on, else the first one.
int playable_scene() {
  if (scene_exists(game::kBattleScene)) return game::kBattleScene;
  // The result is -1 when neither scene is in the assets, so callers must check for a negative
  // value before they put it on a command line.
  return scene_exists(game::first_scene()) ? game::first_scene() : -1;
}

bool on_path(const std::string& program) {
  // `command -v` exits with 0 only if the shell can resolve the name. The raw status may be
  // compared with 0 directly, since a normal exit with 0 is the one status that equals it.
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

class DesktopProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from this function, so folder_ is still empty after a skip here.
    if (!fs::exists(kProgram)) GTEST_SKIP() << "hexbastion is not built (HB_BUILD_DESKTOP=OFF)";
    // The process id keeps test processes that run side by side apart, and the test's name does so
    // for tests within one process.
    folder_ = fs::temp_directory_path() / ("hexbastion-test-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder of the same name may be left from an aborted run;
    // its files would spoil checks such as "no screenshot was written".
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // GoogleTest calls TearDown after a skipped SetUp too. The overload with an error code does
    // not throw for file system errors, so a failed clean-up does not fail the test.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string write(const std::string& name, const std::string& text) {
    fs::path file = folder_ / name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a child process is started to read it.
    std::ofstream(file) << text;
    return file.string();
  }
  fs::path folder_;
};

TEST_F(DesktopProgram, BadArgumentsGiveAMessageAndExitCodeTwo) {
  // Adjacent string literals join, so the entry for scene 97 is one case with two options. Options
  // that stand alone, such as "--seed", lack the value they need.
  const char* cases[] = {"--bogus",
                         "--seed",
                         "--seed ten",
                         "--scene -1",
                         "--run 5",
                         "--exit-after -3",
                         "--screenshot",
                         "--script /nonexistent/s.json",
                         "--data-dir",
                         "--scene 97 --screenshot "
                         "/tmp/never.png",
                         "--assets",
                         "--assets /nonexistent/assets"};
  for (const char* arguments : cases) {
    // A missing display also ends the program with code 2, as WithoutADisplayItPointsToTheSim
    // shows. The dummy driver keeps that from being mistaken for a refused argument.
    Outcome outcome = run(arguments, "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(outcome.exit_code, 2) << arguments << "\n" << outcome.output;
    EXPECT_NE(outcome.output.find("hexbastion: "), std::string::npos) << arguments << "\n" << outcome.output;
  }
}

TEST_F(DesktopProgram, ABadScriptIsNamedBeforeAnythingRuns) {
  // The first action is valid and the second is not; actions are counted from 1, so the message
  // must say "action 2". The missing picture then shows that the valid first action did not start
  // a run either.
  std::string script = write("bad.json", R"([{"advance": 0.1}, {"fly": true}])");
  Outcome outcome = run("--script " + script + " --screenshot " + (folder_ / "x.png").string());
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_NE(outcome.output.find("action 2"), std::string::npos) << outcome.output;
  EXPECT_FALSE(fs::exists(folder_ / "x.png"));
}

TEST_F(DesktopProgram, HelpAndVersion) {
  Outcome help = run("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.output.find("--screenshot"), std::string::npos);
  Outcome version = run("--version");
  EXPECT_EQ(version.exit_code, 0);
  // rfind with position 0 can match only at the very start, so this is a test for a prefix.
  EXPECT_EQ(version.output.rfind("hexbastion ", 0), 0u) << version.output;
}

TEST_F(DesktopProgram, WithoutADisplayItPointsToTheSim) {
  // `env -u` removes the variables for the child alone, so the test gives the same result on a
  // machine with a desktop session.
  Outcome outcome = run("--exit-after 0", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(outcome.exit_code, 2) << outcome.output;
  EXPECT_NE(outcome.output.find("hexbastion-sim"), std::string::npos) << outcome.output;
}

// Looks at every fourth pixel in both directions, 180 by 320 samples for a 720 by 1280 picture.
// That is enough to tell a drawn scene from a blank one, but not an exact count.
size_t distinct_colors(SDL_Surface& image) {
  std::set<Uint32> seen;
  for (int y = 0; y < image.h; y += 4) {
    for (int x = 0; x < image.w; x += 4) {
      SDL_Color c = hb::pixel_at(image, x, y);
      // Packs the channels into one number so the set can compare them: (255, 128, 0) becomes
      // 0xFF8000. Alpha is left out.
      seen.insert((c.r << 16) | (c.g << 8) | c.b);
    }
  }
  return seen.size();
}

// Whether any command might paint near `p` (screen pixels, y up): generous boxes around each shape,
// widened by its rim and by its shadow's drop and blur.
bool maybe_covered(const engine::DrawList& list, engine::Vec2 p) {
  for (const engine::DrawCommand& c : list.commands()) {
    // The boxes must err on the large side: one too large only costs a sample, while one too small
    // would take painted pixels for background. A rim of 3 and a blur of 10, for example, give a
    // margin of 17.
    float kMargin = 4 + c.outline_width + (c.shadow.casts() ? c.shadow.blur : 0);
    float drop = c.shadow.casts() ? c.shadow.offset : 0;
    // A command that matches no branch below keeps an empty box at the origin, and then only
    // points within the margin of the lower left corner count as covered.
    float left = 0, right = 0, bottom = 0, top = 0;
    using Kind = engine::DrawCommand::Kind;
    if (c.kind == Kind::Icon) {
      left = c.rect.x, right = c.rect.x + c.rect.width, bottom = c.rect.y, top = c.rect.y + c.rect.height;
    } else if (c.kind == Kind::Circle || c.kind == Kind::CircleOutline) {
      left = c.center.x - c.radius - c.thickness, right = c.center.x + c.radius + c.thickness;
      bottom = c.center.y - c.radius - c.thickness, top = c.center.y + c.radius + c.thickness;
    } else if (c.kind == Kind::RoundedRect || c.kind == Kind::RoundedRectOutline) {
      left = c.rect.x - c.thickness, right = c.rect.x + c.rect.width + c.thickness;
      bottom = c.rect.y - c.thickness, top = c.rect.y + c.rect.height + c.thickness;
    } else if (c.kind == Kind::Text) {
      // No font is measured here. The full text size is allowed for each character on each side of
      // the centre, so four characters at size 20 reach 80 pixels both ways.
      float half_width = c.text_size * static_cast<float>(c.text.size());
      left = c.center.x - half_width, right = c.center.x + half_width;
      bottom = c.center.y - c.text_size, top = c.center.y + 1.5f * c.text_size;
    } else if (!c.points.empty()) {
      left = right = c.points[0].x, bottom = top = c.points[0].y;
      for (engine::Vec2 q : c.points) {
        left = std::min(left, q.x - c.thickness), right = std::max(right, q.x + c.thickness);
        bottom = std::min(bottom, q.y - c.thickness), top = std::max(top, q.y + c.thickness);
      }
    }
    // Since y points up, the shadow's drop widens the box at the bottom only.
    if (p.x >= left - kMargin && p.x <= right + kMargin && p.y >= bottom - drop - kMargin && p.y <= top + kMargin) {
      return true;
    }
  }
  return false;
}

// The ASSERT macros need a function that returns void, and they leave only this helper, not the
// test that called it. The callers therefore make it their last step.
void check_screenshot(const fs::path& png, int scene) {
  hb::SurfacePtr image(IMG_Load(png.c_str()));
  ASSERT_TRUE(image) << IMG_GetError();
  ASSERT_EQ(image->w, 720);
  ASSERT_EQ(image->h, 1280);

  // The same frame built here says where nothing is drawn, so the background must show.
  engine::World world(1);
  game::boot(world, scene);
  // Must equal the "--run 0.5" that the callers pass, or the two frames would show different
  // moments.
  world.advance(0.5f);
  engine::DrawList list;
  world.service<engine::Drawing>().build(list);
  SDL_Color background = hb::to_sdl(list.background);

  int bare = 0;
  // Samples sit 16 pixels apart, starting 8 in from the edge: 80 rows of 45 points.
  for (int y = 8; y < 1280; y += 16) {
    for (int x = 8; x < 720; x += 16) {
      // Surface rows count down from the top and the draw list counts up from the bottom, so row 8
      // is looked up at y 1272.
      if (maybe_covered(list, {static_cast<float>(x), 1280.0f - y})) continue;
      ++bare;
      SDL_Color c = hb::pixel_at(*image, x, y);
      // One step per channel is allowed for rounding between float colours and bytes.
      ASSERT_TRUE(std::abs(c.r - background.r) <= 1 && std::abs(c.g - background.g) <= 1 &&
                  std::abs(c.b - background.b) <= 1)
          << "pixel (" << x << ", " << y << ") is not the background";
    }
  }
  // Without this the loop could pass by skipping every point as covered.
  EXPECT_GT(bare, 0) << "no bare background to check";
  if (!list.commands().empty()) {
    EXPECT_GT(distinct_colors(*image), 8u) << "the picture is blank";
  }
}

TEST_F(DesktopProgram, ScreenshotOfTheFirstScene) {
  if (!scene_exists(game::first_scene())) GTEST_SKIP() << "no first scene in the assets";
  fs::path png = folder_ / "first.png";
  Outcome outcome = run("--screenshot " + png.string() + " --run 0.5");
  ASSERT_EQ(outcome.exit_code, 0) << outcome.output;
  check_screenshot(png, game::first_scene());
}

TEST_F(DesktopProgram, ScreenshotOfTheBattle) {
  if (!scene_exists(game::kBattleScene)) GTEST_SKIP() << "no battle scene in the assets";
  fs::path png = folder_ / "battle.png";
  // The literal 1 has to agree with game::kBattleScene, which the skip above and the comparison
  // below use.
  Outcome outcome = run("--scene 1 --screenshot " + png.string() + " --run 0.5");
  ASSERT_EQ(outcome.exit_code, 0) << outcome.output;
  check_screenshot(png, game::kBattleScene);
}

TEST_F(DesktopProgram, TheSimTakesTheSamePictures) {
  if (!scene_exists(game::first_scene())) GTEST_SKIP() << "no first scene in the assets";
  fs::path png = folder_ / "sim.png";
  std::string command = std::string(HB_SIM_PATH) + " --run 0.5 --screenshot " + png.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The sim's picture faces the same comparison as the desktop program's, so both are held to one
  // draw list rather than to each other's files.
  check_screenshot(png, game::first_scene());
}

TEST_F(DesktopProgram, AnUnwritableScreenshotIsReported) {
  if (playable_scene() < 0) GTEST_SKIP() << "no scene to open in the assets";
  Outcome outcome = run("--scene " + std::to_string(playable_scene()) + " --screenshot /nonexistent/folder/shot.png");
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_NE(outcome.output.find("/nonexistent/folder/shot.png"), std::string::npos) << outcome.output;
}

// The window's own runs refuse what they cannot use, as the sim's do; none of these opens a window.
TEST_F(DesktopProgram, OptionsARunCannotUseAreRefusedBeforeItStarts) {
  const std::string fifo = (folder_ / "record.fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Starts with a space because it is appended to other arguments. With a screenshot asked for,
  // the run needs no window.
  const std::string shot = " --screenshot " + (folder_ / "shot.png").string();
  const std::string recording = (folder_ / "run.json").string();
  // A real recording is made first, so that the missing "events" is the only thing wrong with the
  // copy written below.
  ASSERT_EQ(run("--scene 1 --record " + recording + shot).exit_code, 0) << "a run without a window records too";
  nlohmann::json without_events = nlohmann::json::parse(std::ifstream(recording));
  without_events.erase("events");
  const std::string no_events = write("no_events.json", without_events.dump());
  // On Linux /dev/full can be opened, but writing to it fails for lack of space, so it stands for
  // a full disk.
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"--scene 1 --screenshot /dev/full", "cannot write /dev/full"},
      {"--scene 1 --record " + fifo + shot,
       "cannot write the recording " + fifo + ": it is a FIFO, not a regular file"},
      {"--scene 7" + shot, "--scene takes a build index (0 menu, 1 battle, 2 timed match), got \"7\""},
      {"--exit-after 3" + shot, "--screenshot paints one frame without a window: it takes only"},
      {"--replay " + no_events, "\"events\" must be a list of the pointer events"},
  };
  for (const auto& c : cases) {
    // Opening a FIFO for writing can block until somebody reads from it. `timeout` ends such a run
    // with code 124, which fails the check for 2 instead of hanging the suite. The command starts
    // with `timeout`, so run() is told not to put the program in front.
    Outcome outcome = run("timeout 60 " + kProgram.string() + " " + c.arguments, "SDL_VIDEODRIVER=dummy", false);
    EXPECT_EQ(outcome.exit_code, 2) << c.arguments << "\n" << outcome.output;
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.arguments << "\n" << outcome.output;
  }
}

// The options both programs take come from one table: the same limits, the same words.
TEST_F(DesktopProgram, TheSharedOptionsSayTheSameAsTheSims) {
  // 9223372036854775808 is 2^63, one more than a signed 64-bit integer can hold.
  const char* cases[] = {"--seed -1",         "--seed 9223372036854775808",
                         "--scene 3",         "--scene x",
                         "--run 86401",       "--run nan",
                         "--data-dir ''",     "--assets ''",
                         "--script ''",       "--record ''",
                         "--replay ''",       "--screenshot ''",
                         "--frobnicate",      "--seed",
                         "--record /dev/null"};
  // Cuts out the text between the program's name and the hint: "hexbastion: bad value (try
  // --help)" gives "bad value". What is left can be compared although the two programs have
  // different names.
  auto first_message = [](const std::string& output, const std::string& program) {
    size_t at = output.find(program + ": ");
    if (at == std::string::npos) return std::string("(no message)");
    at += program.size() + 2;
    // If no newline follows, find returns npos and the length is larger than what remains, so
    // substr takes the rest of the output.
    std::string line = output.substr(at, output.find('\n', at) - at);
    return line.substr(0, line.find(" (try --help)"));
  };
  for (const char* arguments : cases) {
    Outcome window = run(arguments, "SDL_VIDEODRIVER=dummy");
    Outcome sim = run(std::string(HB_SIM_PATH) + " " + arguments, "", false);
    EXPECT_EQ(window.exit_code, 2) << arguments << "\n" << window.output;
    EXPECT_EQ(sim.exit_code, 2) << arguments << "\n" << sim.output;
    EXPECT_EQ(first_message(window.output, "hexbastion"), first_message(sim.output, "hexbastion-sim")) << arguments;
  }
}

// Where xvfb-run starts looking for a free display: apart for each test process, since two that start
// together from the same number can both pick it.
int first_display() { return 100 + static_cast<int>(getpid() % 4000); }

class DesktopWindow : public DesktopProgram {
 protected:
  void SetUp() override {
    DesktopProgram::SetUp();
    // A skip in the base class returns only from the base's SetUp, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    if (!on_path("xvfb-run") || !on_path("xauth")) GTEST_SKIP() << "xvfb-run and xauth are needed";
    if (playable_scene() < 0) GTEST_SKIP() << "no scene to open in the assets";
  }
  // `more` is appended as it is and must start with a space. Each call overwrites script.json but
  // keeps the data folder, which is how a second window sees the progress of the first.
  Outcome run_window(const std::string& script, double seconds, const std::string& more = "",
                     int scene = playable_scene()) {
    std::string file = write("script.json", script);
    // SDL loads and unloads the system's D-Bus and GL libraries, whose leftovers LeakSanitizer cannot
    // name, so leaks are checked on the headless runs (same game, same painter) and not here.
    std::string environment = "SDL_RENDER_DRIVER=software ASAN_OPTIONS=detect_leaks=0";
    // The display's key goes into the test's own folder: left to itself, xvfb-run now and then fails to
    // remove the folder it made for it and exits 5 whatever the program answered.
    std::string display = " xvfb-run -a -n " + std::to_string(first_display()) + " -f " +
                          (folder_ / "Xauthority").string() + " -s '-screen 0 800x900x24'";
    // The two prefixes are joined with the assignments first, so xvfb-run inherits them and hands
    // them on to the program.
    return run("--scene " + std::to_string(scene) + " --exit-after " + std::to_string(seconds) + " --script " + file +
                   " --data-dir " + (folder_ / "data").string() + more,
               environment + display);
  }
};

TEST_F(DesktopWindow, OpensPlaysAScriptAndKeepsProgress) {
  // The fragment carries its own trailing comma, so the script stays valid JSON both with the drag
  // and without it.
  std::string drag = playable_scene() == game::kBattleScene ? R"({"drag": {"from": "#itemui", "to": "#tile@3"}},)" : "";
  Outcome first = run_window(R"([
      {"advance": 0.2},
      {"pointer": {"down": [360, 300]}}, {"pointer": {"move": [380, 420]}}, {"pointer": {"up": [380, 420]}},
      {"key": "Space"},)" + drag +
                                 R"(
      {"set": {"prefs.level": 3}},
      {"expect": {"prefs.level": 3}}
    ])",
                             1.0);
  EXPECT_EQ(first.exit_code, 0) << first.output;
  EXPECT_TRUE(fs::exists(folder_ / "data" / "prefs.db"));

  // A second window reads what the first one saved.
  Outcome second = run_window(R"([{"expect": {"prefs.level": 3}}])", 0.3);
  EXPECT_EQ(second.exit_code, 0) << second.output;
}

// The window's frames last what the machine gives them; the recording keeps each one's time, so the sim
// plays the same frames.
TEST_F(DesktopWindow, ARecordingOfTheWindowReplaysInTheSim) {
  if (playable_scene() != game::kBattleScene) GTEST_SKIP() << "no battle scene to drag on";
  const std::string recording = (folder_ / "window.json").string();
  Outcome window = run_window(R"([
      {"advance": 0.3}, {"press": "#chest"}, {"advance": 0.5},
      {"drag": {"from": "#itemui@3", "to": "#tile@2"}}, {"advance": 0.3}
    ])",
                              0.5, " --record " + recording);
  ASSERT_EQ(window.exit_code, 0) << window.output;
  // run_window returns only after the window's process has ended, so the recording is complete by
  // now.
  std::string replay_command = std::string(HB_SIM_PATH) + " --replay " + recording + " 2>&1";
  FILE* pipe = popen(replay_command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string said;
  std::array<char, 512> chunk{};
  while (fgets(chunk.data(), chunk.size(), pipe)) said += chunk.data();
  int status = pclose(pipe);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << said;
  EXPECT_NE(said.find("reached the recorded state"), std::string::npos) << said;
}

// The pause dialog's Save replay writes what has been played into the data folder, a second save of the
// day beside the first, and each replays.
TEST_F(DesktopWindow, SaveReplayWritesTheBattleSoFarIntoTheDataFolder) {
  if (playable_scene() != game::kBattleScene) GTEST_SKIP() << "no battle scene to pause";
  Outcome window = run_window(R"([
      {"advance": 0.3}, {"press": "/Main Camera/Canvas/Pause"}, {"advance": 0.1},
      {"press": "/Main Camera/Canvas/Quit/Card/SaveReplay"}, {"advance": 0.1},
      {"press": "/Main Camera/Canvas/Quit/Card/SaveReplay"}, {"advance": 0.1}
    ])",
                              0.3);
  ASSERT_EQ(window.exit_code, 0) << window.output;
  // The set is ordered by path. '-' comes before '.' in ASCII, so a name ending in "-2" sorts
  // ahead of the same name without it, and begin() is the second save.
  std::set<fs::path> saved;
  for (const fs::directory_entry& e : fs::directory_iterator(folder_ / "data")) {
    // The data folder holds other files too, such as the progress database, so replays are picked
    // out by their prefix.
    if (e.path().filename().string().starts_with("hexbastion-level0-")) saved.insert(e.path());
  }
  ASSERT_EQ(saved.size(), 2u) << window.output;
  EXPECT_TRUE(saved.begin()->stem().string().ends_with("-2")) << "the later one is the copy";
  for (const fs::path& file : saved) {
    EXPECT_NE(window.output.find("saved the replay to " + file.string()), std::string::npos) << window.output;
    FILE* pipe = popen((std::string(HB_SIM_PATH) + " --replay " + file.string() + " 2>&1").c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string said;
    std::array<char, 512> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe)) said += chunk.data();
    EXPECT_EQ(pclose(pipe), 0) << file << ": " << said;
  }
}

TEST_F(DesktopWindow, AScriptPlaysToItsEndThoughExitAfterComesFirst) {
  // The time limit of 0.05 seconds runs out long before the scripted half second. The level is set
  // only after that wait, so the next window can find 4 only if the script was played to its end.
  Outcome first = run_window(R"([{"advance": 0.5}, {"set": {"prefs.level": 4}}])", 0.05);
  EXPECT_EQ(first.exit_code, 0) << first.output;
  Outcome second = run_window(R"([{"expect": {"prefs.level": 4}}])", 0.0);
  EXPECT_EQ(second.exit_code, 0) << second.output;
}

// A window closed in the middle of a match: its stakes are settled as a loss when the menu opens again,
// 8 trophies less the stake of 5 plus 1, the key stake forfeited and the gem stake credited.
TEST_F(DesktopWindow, AMatchLeftByClosingTheWindowIsLostAtTheNextStart) {
  if (!scene_exists(game::kMenuScene) || !scene_exists(game::kTimedMatchScene)) GTEST_SKIP() << "no menu or match";
  // This script is an object whose options set the progress before the actions run. The last
  // expectation proves that the key is staked and the countdown unfinished when the window closes.
  Outcome first = run_window(R"({"options": {"set": ["level=3", "flevel=3", "claim=5", "trophy=8", "key=1"]},
      "actions": [{"advance": 0.3}, {"press": "/Canvas/Screens/Home/Stages/Strip/Stage0/Find"}, {"advance": 5},
                  {"expect": {"prefs.tmpkey": 1, "prefs.matchstage": 1, "/Match#CountdownTimer.finish": false}}]})",
                             0.0, "", game::kMenuScene);
  ASSERT_EQ(first.exit_code, 0) << first.output;
  // The data folder is the same, so this start finds the open match. Both prefs.tmpkey and
  // prefs.matchstage must go from 1 back to 0, which shows that the stake is no longer pending.
  Outcome second = run_window(R"([{"advance": 2},
      {"expect": {"prefs.trophy": 4, "prefs.key": 1, "prefs.tmpkey": 0, "prefs.gem": 60, "prefs.matchstage": 0}}])",
                              0.0, "", game::kMenuScene);
  EXPECT_EQ(second.exit_code, 0) << second.output;
}

TEST_F(DesktopWindow, AFailedExpectationEndsTheWindowWithCodeOne) {
  // Code 1 means that a script ran and an expectation failed, as opposed to 2 for input that was
  // refused.
  Outcome outcome = run_window(R"([{"advance": 0.1}, {"expect": {"prefs.level": 42}}])", 5.0);
  EXPECT_EQ(outcome.exit_code, 1) << outcome.output;
  EXPECT_NE(outcome.output.find("action 2"), std::string::npos) << outcome.output;
}

}  // namespace
