// The hexbastion program from outside: its command line, its headless screenshots and, under Xvfb,
// its real window playing a script.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/game.h"
#include "painter/mesh.h"
#include "painter/offscreen.h"
#include "platform/drawing.h"
#include "platform/world.h"

namespace {

namespace fs = std::filesystem;

// The desktop program is built beside the sim.
const fs::path kProgram = fs::path(HB_SIM_PATH).parent_path().parent_path() / "desktop" / "hexbastion";

struct Outcome {
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

Outcome run(const std::string& arguments, const std::string& environment = "") {
  std::string command = environment + " " + kProgram.string() + " " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 512> chunk{};
  while (fgets(chunk.data(), chunk.size(), pipe)) outcome.output += chunk.data();
  int status = pclose(pipe);
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

bool on_path(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

class DesktopProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kProgram)) GTEST_SKIP() << "hexbastion is not built (HB_BUILD_DESKTOP=OFF)";
    folder_ = fs::temp_directory_path() / ("hexbastion-test-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string write(const std::string& name, const std::string& text) {
    fs::path file = folder_ / name;
    std::ofstream(file) << text;
    return file.string();
  }
  fs::path folder_;
};

TEST_F(DesktopProgram, BadArgumentsGiveAMessageAndExitCodeTwo) {
  const char* cases[] = {"--bogus",          "--seed",          "--seed ten",         "--scene -1",
                         "--run 5",          "--exit-after -3", "--screenshot",       "--script /nonexistent/s.json",
                         "--data-dir",       "--scene 97 --screenshot " "/tmp/never.png"};
  for (const char* arguments : cases) {
    Outcome outcome = run(arguments, "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(outcome.exit_code, 2) << arguments << "\n" << outcome.output;
    EXPECT_NE(outcome.output.find("hexbastion: "), std::string::npos) << arguments << "\n" << outcome.output;
  }
}

TEST_F(DesktopProgram, ABadScriptIsNamedBeforeAnythingRuns) {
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
  EXPECT_EQ(version.output.rfind("hexbastion ", 0), 0u) << version.output;
}

TEST_F(DesktopProgram, WithoutADisplayItPointsToTheSim) {
  Outcome outcome = run("--exit-after 0", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(outcome.exit_code, 2) << outcome.output;
  EXPECT_NE(outcome.output.find("hexbastion-sim"), std::string::npos) << outcome.output;
}

// The colour covering most of the picture.
SDL_Color dominant_color(SDL_Surface& image, size_t* distinct) {
  std::map<Uint32, int> counts;
  for (int y = 0; y < image.h; y += 4) {
    for (int x = 0; x < image.w; x += 4) {
      SDL_Color c = hb::pixel_at(image, x, y);
      ++counts[(c.r << 16) | (c.g << 8) | c.b];
    }
  }
  auto best = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    if (it->second > best->second) best = it;
  }
  *distinct = counts.size();
  return {static_cast<Uint8>(best->first >> 16), static_cast<Uint8>(best->first >> 8),
          static_cast<Uint8>(best->first), 255};
}

void check_screenshot(const fs::path& png, int scene) {
  hb::SurfacePtr image(IMG_Load(png.c_str()));
  ASSERT_TRUE(image) << IMG_GetError();
  EXPECT_EQ(image->w, 720);
  EXPECT_EQ(image->h, 1280);

  // The same frame built here gives the background the picture should mostly show.
  platform::World world(1);
  game::boot(world, scene);
  world.advance(0.5f);
  platform::DrawList list;
  world.service<platform::Drawing>().build(list);
  SDL_Color background = hb::to_sdl(list.background);

  size_t distinct = 0;
  SDL_Color most = dominant_color(*image, &distinct);
  EXPECT_NEAR(most.r, background.r, 1);
  EXPECT_NEAR(most.g, background.g, 1);
  EXPECT_NEAR(most.b, background.b, 1);
  if (!list.commands().empty()) {
    EXPECT_GT(distinct, 2u) << "the picture is blank";
  }
}

TEST_F(DesktopProgram, ScreenshotOfTheFirstScene) {
  fs::path png = folder_ / "first.png";
  Outcome outcome = run("--screenshot " + png.string() + " --run 0.5");
  ASSERT_EQ(outcome.exit_code, 0) << outcome.output;
  check_screenshot(png, game::first_scene());
}

TEST_F(DesktopProgram, ScreenshotOfTheBattle) {
  if (!fs::exists(fs::path(game::asset_dir()) / game::scene_file(game::kBattleScene))) {
    GTEST_SKIP() << "no battle scene yet";
  }
  fs::path png = folder_ / "battle.png";
  Outcome outcome = run("--scene 1 --screenshot " + png.string() + " --run 0.5");
  ASSERT_EQ(outcome.exit_code, 0) << outcome.output;
  check_screenshot(png, game::kBattleScene);
}

TEST_F(DesktopProgram, TheSimTakesTheSamePictures) {
  fs::path png = folder_ / "sim.png";
  std::string command = std::string(HB_SIM_PATH) + " --run 0.5 --screenshot " + png.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  check_screenshot(png, game::first_scene());
}

TEST_F(DesktopProgram, AnUnwritableScreenshotIsReported) {
  Outcome outcome = run("--screenshot /nonexistent/folder/shot.png");
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_NE(outcome.output.find("/nonexistent/folder/shot.png"), std::string::npos) << outcome.output;
}

class DesktopWindow : public DesktopProgram {
 protected:
  void SetUp() override {
    DesktopProgram::SetUp();
    if (IsSkipped()) return;
    if (!on_path("xvfb-run") || !on_path("xauth")) GTEST_SKIP() << "xvfb-run and xauth are needed";
  }
  Outcome run_window(const std::string& script, double seconds) {
    std::string file = write("script.json", script);
    return run("--exit-after " + std::to_string(seconds) + " --script " + file + " --data-dir " +
                   (folder_ / "data").string(),
               "xvfb-run -a -s '-screen 0 800x900x24'");
  }
};

TEST_F(DesktopWindow, OpensPlaysAScriptAndKeepsProgress) {
  Outcome first = run_window(R"([
      {"advance": 0.2},
      {"pointer": {"down": [360, 300]}}, {"pointer": {"move": [380, 420]}}, {"pointer": {"up": [380, 420]}},
      {"key": "Space"},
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

TEST_F(DesktopWindow, AFailedExpectationEndsTheWindowWithCodeOne) {
  Outcome outcome = run_window(R"([{"advance": 0.1}, {"expect": {"prefs.level": 42}}])", 5.0);
  EXPECT_EQ(outcome.exit_code, 1) << outcome.output;
  EXPECT_NE(outcome.output.find("action 2"), std::string::npos) << outcome.output;
}

}  // namespace
