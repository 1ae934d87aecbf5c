// The sim as a tool sees it: a process with arguments, output and an exit code.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Runs the sim through the shell and judges it by exit code and printed text: 0 for success, 1 for
// a failed expectation, 2 for input it refuses. The helper builds the command line, collects the
// output and turns the process status into a code; the fixture gives each test a folder for its
// scripts, stores and recordings. Tables of bad command lines go through a loop that checks the
// code and a piece of the message. Other tests chain runs, where a later one reads the store or
// recording an earlier one wrote, or compare two runs that differ in one respect.
struct SimRun {
  int code;
  std::string out;
};

// Runs the sim with `args` (shell words), standard error folded into the output.
SimRun sim(const std::string& args, const std::string& program = HB_SIM_PATH) {
  // The words are pasted in as they are, so the caller does the shell quoting: a bare #tile would
  // start a shell comment. The program may itself be several words, such as a timeout prefix.
  std::string command = program + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // A code of -1 means there was no exit code to report, so it matches none of the codes the tests
  // expect.
  SimRun r{-1, ""};
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  // The output is read to its end before pclose, so the sim cannot stall on a full pipe. Appending
  // by count keeps zero bytes too.
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
  int status = pclose(pipe);
  // This is the shell's status. A shell reports a child killed by a signal as 128 plus the signal
  // number, and timeout exits with 124, so neither a crash nor a hang passes for exit 2.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class SimProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run side by side in separate processes out of
    // each other's folder.
    dir = std::filesystem::temp_directory_path() / ("hb_sim_" + std::to_string(getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left, so a test starts with an
    // empty folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string file(const std::string& name, const std::string& text) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // path reaches a process that reads it. A name used twice in one test overwrites the first
    // file.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  std::filesystem::path dir;
};

// A balance run says how far it is on a terminal only: piped, its output is the table alone.
TEST_F(SimProcess, ABalanceRunShowsItsProgressOnATerminalOnly) {
  // Standard error is folded in, so a progress line on either stream would make the output invalid
  // JSON.
  SimRun piped = sim("--balance 1-2 --runs 2 --json");
  ASSERT_EQ(piped.code, 0) << piped.out;
  EXPECT_TRUE(nlohmann::json::accept(piped.out)) << piped.out;

  // Skips only the terminal half; the piped half has been checked by now.
  if (std::system("command -v script > /dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1) to give the sim a terminal";
  const std::string table = (dir / "table.json").string();
  // script runs the command on a pseudo-terminal and, with -e, passes on its exit code. The table
  // is redirected inside the quotes, so what comes back here is only what the sim wrote to the
  // terminal. The whole command goes in as the program, which is why the arguments are empty.
  SimRun on_terminal =
      sim("", "script -qec '" + std::string(HB_SIM_PATH) + " --balance 1-2 --runs 2 --json > " + table + "' /dev/null");
  ASSERT_EQ(on_terminal.code, 0) << on_terminal.out;
  // Levels 1 and 2 with 2 runs each make the 4 battles.
  EXPECT_NE(on_terminal.out.find("balance: 4 of 4 battles, level 2"), std::string::npos) << on_terminal.out;
  std::ifstream written(table);
  EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json::parse(piped.out)) << "the table is the same";
}

TEST_F(SimProcess, DumpOfAnEmptyStoreShowsEveryKeyWithItsDefault) {
  SimRun r = sim("--dump prefs");
  ASSERT_EQ(r.code, 0) << r.out;
  // These are pieces of the printed JSON, so the form counts as well: a float default shows as
  // 75.0, a whole number without a decimal point, a string in quotes.
  for (const char* expected :
       {"\"gem\": 50", "\"hp\": 75.0", "\"tut\": 50", "\"playername\": \"LoneRanger\"", "\"otherplname\": \"NPC\"",
        "\"deck4\": 3", "\"skillprice3\": 4", "\"upg16\": 1", "\"trophyChange\": 0"}) {
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
  }
}

TEST_F(SimProcess, ValuesSetWithADataDirAreReadBackByASecondRun) {
  std::string data = "--data-dir " + dir.string();
  // The single quotes are for the shell and keep the space and the double quotes, so the sim
  // receives playername="Ann Lee", the quoted form a string key needs.
  ASSERT_EQ(sim(data + " --set level=3 --set hp=80.5 --set 'playername=\"Ann Lee\"'").code, 0);
  SimRun r = sim(data + " --dump prefs");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("\"level\": 3"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"hp\": 80.5"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"playername\": \"Ann Lee\""), std::string::npos) << r.out;
}

TEST_F(SimProcess, AFailedExpectationExitsOneAndShowsTheDifference) {
  // The script sets gem to 40 and then expects 50, which fails, while hp still has its default of
  // 75 and passes.
  std::string script =
      file("s.json", R"([{"set": {"prefs.gem": 40}}, {"expect": {"prefs.gem": 50, "prefs.hp": 75.0}}])");
  SimRun r = sim("--script " + script);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("prefs.gem: expected 50, got 40"), std::string::npos) << r.out;
  // An expectation that was met must not be listed among the differences.
  EXPECT_EQ(r.out.find("prefs.hp"), std::string::npos) << r.out;
}

TEST_F(SimProcess, ScriptOptionsAreDefaultsTheCommandLineOverrides) {
  // The script is an object with options and actions here, not a bare list of actions. Its own
  // level=4 meets the expectation and gives exit 0; with --set level=5 on the command line the
  // level is 5, the expectation fails and the exit code is 1.
  std::string script =
      file("s.json", R"({"options": {"set": ["level=4"]}, "actions": [{"expect": {"prefs.level": 4}}]})");
  EXPECT_EQ(sim("--script " + script).code, 0);
  EXPECT_EQ(sim("--script " + script + " --set level=5").code, 1);
}

TEST_F(SimProcess, ATypeDumpListsTheComponentsInPlayEachWithItsPath) {
  SimRun r = sim("--scene 1 --run 0.1 --dump '#tile'");
  ASSERT_EQ(r.code, 0) << r.out;
  size_t cells = 0;
  // Each listed component carries one path, so counting the word counts components. The search
  // resumes one character past the last hit, or it would find the same one forever.
  for (size_t at = r.out.find("\"path\""); at != std::string::npos; at = r.out.find("\"path\"", at + 1)) ++cells;
  // The tutorial board: the other levels' layouts are hidden.
  EXPECT_EQ(cells, 15u) << r.out;
  EXPECT_NE(r.out.find("\"filled\""), std::string::npos);
}

// The arguments are shell words, quoted where needed, and the message is a piece the output must
// contain, not the whole of it.
struct BadRun {
  std::string args;
  std::string message;
};

TEST_F(SimProcess, BadArgumentsAndDataExitTwoWithAMessage) {
  std::string bad_json = file("bad.json", "[{\"advance\": ");
  std::string unknown_action = file("unknown.json", R"([{"jump": 1}])");
  std::string missing_object = file("missing.json", R"([{"call": "/Nowhere#starter.fight"}])");
  std::string wrong_kind = file("kind.json", R"([{"set": {"prefs.level": "three"}}])");
  // 4 << 20 is 4194304 spaces, and the two brackets take the file 2 bytes over 4 MB. It is
  // otherwise a valid empty list, so only its size can get it refused.
  std::string too_large = file("large.json", "[" + std::string(4 << 20, ' ') + "]");
  // Several rows sit just past a limit: 1e39 is beyond the largest float, about 3.4e38; #tile@15
  // is one past the last of 15 tiles, which count from 0; 10001 is one over the campaign maximum.
  const BadRun cases[] = {
      {"--frobnicate", "unknown argument \"--frobnicate\""},
      {"--seed", "--seed needs a whole number"},
      {"--seed -4", "--seed takes a whole number"},
      {"--scene abc", "--scene takes a build index"},
      {"--scene 7", "--scene takes a build index (0 menu, 1 battle, 2 timed match), got \"7\""},
      {"--run forever", "--run takes seconds"},
      {"--set level", "expected KEY=VALUE"},
      {"--set level=3x",
       "--set level=3x: the int key level takes a whole number from -2147483648 to 2147483647, not '3x'"},
      {"--set level=99999999999", "the int key level takes a whole number from -2147483648 to 2147483647"},
      {"--set gem=0.5", "the int key gem takes a whole number"},
      {"--set hp=1e39", "the float key hp takes a finite number, whole or decimal, not '1e39'"},
      {"--set playername=5", "the string key playername takes a \"quoted string\" with JSON escapes, not '5'"},
      {"--set 'playername=\"Ann'", "the string key playername takes a \"quoted string\""},
      {"--set nosuchkey=1", "--set nosuchkey=1: the game knows no preference key \"nosuchkey\""},
      {"--script /no/such/file.json", "cannot read the script"},
      {"--script " + bad_json, "not valid JSON"},
      {"--script " + unknown_action, "action 1: unknown action jump"},
      {"--script " + missing_object, "action 1 (call): no object /Nowhere"},
      {"--script " + wrong_kind, "action 1 (set): prefs.level: the int key level takes a whole number"},
      {"--dump 'Battle#x'", "an object path starts with \"/\""},
      {"--dump '#nosuchtype'", "--dump #nosuchtype: no component of type nosuchtype in play"},
      {"--scene 1 --dump /Nowhere", "--dump /Nowhere: no object /Nowhere"},
      {"--scene 1 --dump '/Battle#nosuchtype'", "no component of type nosuchtype on /Battle"},
      {"--scene 1 --run 0.1 --dump '#tile@15'", "--dump #tile@15: no component #tile@15 (15 found)"},
      {"--script /dev/zero", "cannot read the script /dev/zero: it is a character device, not a regular file"},
      {"--script " + dir.string(),
       "cannot read the script " + dir.string() + ": it is a directory, not a regular file"},
      {"--script " + too_large, "cannot read the script " + too_large + ": it is larger than 4 MB"},
      {"--assets", "--assets needs a folder"},
      {"--balance 5-3", "--balance takes levels FIRST-LAST from 0 to 999, got \"5-3\""},
      {"--balance 1-x", "--balance takes levels FIRST-LAST"},
      {"--balance 1-2 --runs 0", "--runs takes a count from 1 to 100000, got \"0\""},
      {"--replay /no/such/file.json", "cannot read the recording"},
      {"--replay " + bad_json, "not valid JSON"},
      {"--replay x.json --bot", "--replay plays the recording alone: it takes only --assets"},
      {"--record", "--record needs a file"},
      {"--scene 1 --marks m.json", "--marks goes with --screenshot"},
      {"--balance 40-40 --runs 1", "the battle scene has no layout for level 40 (it has 0 to 16)"},
      {"--campaign 0", "--campaign takes a count from 1 to 10000, got \"0\""},
      {"--campaign 10001", "--campaign takes a count from 1 to 10000, got \"10001\""},
      {"--campaign -3", "--campaign takes a count from 1 to 10000, got \"-3\""},
      {"--campaign x", "--campaign takes a count from 1 to 10000, got \"x\""},
      {"--campaign", "--campaign needs a count of battles"},
      {"--assets /no/such/folder", "--assets /no/such/folder: no scenes/ folder there"},
  };
  for (const BadRun& c : cases) {
    SCOPED_TRACE(c.args);
    SimRun r = sim(c.args);
    // Exit 2 sets refused input apart from the 1 of a script whose expectation failed.
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
}

// Opening a FIFO waits for a writer, which never comes: under `timeout`, a sim that waited would be ended.
TEST_F(SimProcess, AScriptThatIsNotARegularFileIsRefusedUnopened) {
  std::string fifo = (dir / "script.fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  SimRun r = sim("--script " + fifo, std::string("timeout 60 ") + HB_SIM_PATH);
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("cannot read the script " + fifo + ": it is a FIFO, not a regular file"), std::string::npos)
      << r.out;
}

// Each run takes its own options and refuses the others, and what cannot be done is said with exit 2,
// never skipped or left to a wait. Under `timeout`: a run that waited for a FIFO's reader would end there.
TEST_F(SimProcess, OptionsARunCannotUseAreRefusedBeforeItStarts) {
  std::string fifo = (dir / "record.fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A real recording is the base for the broken ones, so each differs from a good file in a single
  // field.
  ASSERT_EQ(sim("--scene 1 --run 0.1 --record " + (dir / "run.json").string()).code, 0);
  nlohmann::json recorded = nlohmann::json::parse(std::ifstream(dir / "run.json"));
  // Edits a copy, so changes do not pile up from one case to the next. Each case needs its own
  // file name, since all the files exist before the first run starts.
  auto recording = [&](const std::string& name, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json edited = recorded;
    change(edited);
    return file(name, edited.dump());
  };
  const std::string no_events = recording("no_events.json", [](nlohmann::json& r) { r.erase("events"); });
  const std::string no_digests = recording("no_digests.json", [](nlohmann::json& r) { r.erase("digests"); });
  // The three screens break the rule in different ways: 1e30 is far over 16384, 0.5 is below 1,
  // and 720.5 is in range but not whole.
  const std::string huge_screen = recording("huge.json", [](nlohmann::json& r) { r["screen"] = {1e30, 1e30}; });
  const std::string thin_screen = recording("thin.json", [](nlohmann::json& r) { r["screen"] = {0.5, 1280}; });
  const std::string half_pixel = recording("half.json", [](nlohmann::json& r) { r["screen"] = {720.5, 1280}; });
  const std::string only = "--balance takes only --runs, --seed, --jobs, --json and --assets, not ";
  // 9223372036854775807 is the largest signed 64-bit number, so the seed ending in 808 is one too
  // many, both in a script and on the command line. With --campaign and --balance together, the
  // answer expected is the one --balance gives.
  const BadRun cases[] = {
      {"--balance 1-1 --set level=3", only + "--set"},
      {"--balance 1-1 --data-dir " + dir.string(), only + "--data-dir"},
      {"--balance 1-1 --dump prefs", only + "--dump"},
      {"--balance 1-1 --scene 1", only + "--scene"},
      {"--balance 1-1 --screenshot " + (dir / "x.png").string(), only + "--screenshot"},
      {"--balance 1-1 --run 5", only + "--run"},
      {"--runs 3", "--runs goes with --balance"},
      {"--jobs 2", "--jobs goes with --balance"},
      {"--json", "--json goes with --balance or --campaign"},
      {"--campaign 3 --runs 2", "--campaign takes only --seed, --json and --assets, not --runs"},
      {"--campaign 3 --set gem=5", "--campaign takes only --seed, --json and --assets, not --set"},
      {"--campaign 3 --balance 1-2", "--balance takes only"},
      {"--replay " + no_events + " --seed 3", "--replay plays the recording alone: it takes only --assets, not --seed"},
      {"--script ''", "--script needs a file, not an empty name"},
      {"--screenshot ''", "--screenshot needs a file, not an empty name"},
      {"--record " + fifo, "cannot write the recording " + fifo + ": it is a FIFO, not a regular file"},
      {"--record /dev/null", "cannot write the recording /dev/null: it is a character device, not a regular file"},
      {"--record " + dir.string(), ": it is a directory, not a regular file"},
      {"--script " + file("key.json", R"([{"key": "NotAKey"}])"), "action 1 (key): \"key\" takes a key name"},
      {"--script " + file("seed.json", R"({"options": {"seed": -5}, "actions": []})"),
       "options: \"seed\" takes a whole number from 0 to 9223372036854775807, got -5"},
      {"--script " + file("big_seed.json", R"({"options": {"seed": 9223372036854775808}, "actions": []})"),
       "options: \"seed\" takes a whole number from 0 to 9223372036854775807"},
      {"--seed 9223372036854775808", "--seed takes a whole number from 0 to 9223372036854775807"},
      {"--replay " + no_events, "\"events\" must be a list of the pointer events"},
      {"--replay " + no_digests, "\"digests\" must hold one digest a frame"},
      {"--replay " + huge_screen, "\"screen\" must be [width, height] in whole pixels from 1 to 16384"},
      {"--replay " + thin_screen, "\"screen\" must be [width, height] in whole pixels"},
      {"--replay " + half_pixel, "\"screen\" must be [width, height] in whole pixels"},
      {"--scene 1 --screenshot /dev/full", "cannot write /dev/full"},
  };
  // File arguments were written while the table was built, so all of them are in place before the
  // loop starts.
  for (const BadRun& c : cases) {
    SCOPED_TRACE(c.args);
    SimRun r = sim(c.args, std::string("timeout 60 ") + HB_SIM_PATH);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
  // The unedited recording goes through the same writing and parsing and must replay, which shows
  // that the refusals above come from the edits.
  EXPECT_EQ(sim("--replay " + file("same.json", recorded.dump())).code, 0) << "the recording itself replays";
}

// What a hostile script or command line gets back is a short message, and no crash.
TEST_F(SimProcess, HostileInputGetsAShortMessage) {
  // The list, the action and its set or expect object add 3 levels around these 200000, hence the
  // 200003 in the message.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  const std::string long_path = "/" + std::string(1 << 20, 'x');
  // The long path goes whole into script files, but on the command line it is cut to 100000
  // characters: popen hands the command to the shell as one argument, and Linux limits a single
  // argument to 128 KiB. The drag case drops the leading slash, so its target is neither a path
  // nor a type.
  const BadRun cases[] = {
      {"--script " + file("set.json", R"([{"set": {"prefs.gem": )" + deep + "}}]"),
       "action 1: the script is nested 200003 levels deep at /0/set/prefs.gem/0/0/0/"},
      {"--script " + file("expect.json", R"([{"expect": {"prefs.gem": )" + deep + "}}]"),
       "action 1: the script is nested 200003 levels deep at /0/expect/prefs.gem/0/0/0/"},
      {"--script " + file("press.json", R"([{"press": ")" + long_path + "\"}]"),
       "action 1 (press): no object /xxxxxxxx"},
      {"--script " + file("set_long.json", R"([{"set": {")" + long_path + "#starter.coins\": 1}}]"),
       "action 1 (set): no object /xxxxxxxx"},
      {"--script " + file("drag.json", R"([{"drag": {"from": "#tile", "to": ")" + long_path.substr(1) + "\"}}]"),
       "action 1 (drag) to: expected an object \"/Root/Child\" or \"#type\", got \"xxxxxxxx"},
      {"--frobnicate" + long_path.substr(0, 100000), "unknown argument \"--frobnicate/xxxxxxxx"},
      {"--dump " + long_path.substr(0, 100000), "--dump /xxxxxxxx"},
  };
  for (const BadRun& c : cases) {
    // Traces the message, not the arguments, which can be 100000 characters long; the failure
    // texts below are cut for the same reason.
    SCOPED_TRACE(c.message);
    SimRun r = sim(c.args);
    EXPECT_EQ(r.code, 2) << r.out.substr(0, 1000);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out.substr(0, 1000);
    // The input may be quoted back only in part: a reply that echoed the whole path or nesting
    // would go far over this limit.
    EXPECT_LT(r.out.size(), 1000u) << r.out.substr(0, 1000);
  }
}

TEST_F(SimProcess, AnIndexedTypeDumpListsThatOneComponent) {
  // Two separate runs are compared, so this also needs the scene to come out the same both times
  // after 0.1 seconds.
  SimRun all = sim("--scene 1 --run 0.1 --dump '#tile'");
  SimRun one = sim("--scene 1 --run 0.1 --dump '#tile@3'");
  ASSERT_EQ(one.code, 0) << one.out;
  nlohmann::json cells = nlohmann::json::parse(all.out)["#tile"];
  nlohmann::json picked = nlohmann::json::parse(one.out)["#tile@3"];
  ASSERT_EQ(picked.size(), 1u) << one.out;
  // The index counts from 0, so #tile@3 is the fourth entry of the full list.
  EXPECT_EQ(picked[0], cells[3]);
}

TEST_F(SimProcess, ADamagedStoreIsMovedAsideAndTheRunStartsFromDefaults) {
  // 4096 letters x lack the header a SQLite file begins with, so the store cannot be opened as a
  // database.
  file("prefs.db", std::string(4096, 'x'));
  SimRun r = sim("--data-dir " + dir.string() + " --dump prefs");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("\"gem\": 50"), std::string::npos);
  bool kept_aside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // rfind with position 0 tests for a prefix; whatever follows damaged- in the name is left
    // open.
    if (entry.path().filename().string().rfind("prefs.db.damaged-", 0) == 0) {
      // The size shows that the old bytes were kept, and not replaced by an empty or new file.
      kept_aside = std::filesystem::file_size(entry.path()) == 4096;
    }
  }
  EXPECT_TRUE(kept_aside) << r.out;
}

TEST_F(SimProcess, WithoutItsPainterModuleOnlyAScreenshotFails) {
  std::filesystem::path lone = dir / "hexbastion-sim";
  // Only the executable is copied, so the painter module is absent from its folder. copy_file
  // carries the permissions over, which keeps the copy runnable.
  std::filesystem::copy_file(HB_SIM_PATH, lone);
  std::filesystem::path png = dir / "shot.png";
  // A run that takes no screenshot has to work without the module.
  SimRun run = sim("--scene 1 --run 0.1 --dump prefs", lone.string());
  EXPECT_EQ(run.code, 0) << run.out;
  SimRun shot = sim("--scene 1 --screenshot " + png.string(), lone.string());
  EXPECT_EQ(shot.code, 2) << shot.out;
  EXPECT_NE(shot.out.find("cannot load the screenshot painter hb_screenshot.so"), std::string::npos) << shot.out;
  // The full path in the message shows that the module is looked for beside the executable, here
  // the copy's folder.
  EXPECT_NE(shot.out.find((dir / "hb_screenshot.so").string() + ": not there"), std::string::npos) << shot.out;
  EXPECT_FALSE(std::filesystem::exists(png));
}

// The table's command prints its stretches as text and as JSON, alike for the same seed; a terminal also
// shows how far it is.
TEST_F(SimProcess, ACampaignPrintsItsTableByStretches) {
  SimRun text = sim("--campaign 2 --seed 4");
  ASSERT_EQ(text.code, 0) << text.out;
  // The header must be the very start of the output, so nothing may be printed before it, on
  // standard error either.
  EXPECT_EQ(text.out.rfind("battles   won    level", 0), 0u) << text.out;
  // The newline ties the match to the start of a row. Two battles fit in one stretch, labelled
  // 1-2.
  EXPECT_NE(text.out.find("\n1-2 "), std::string::npos) << text.out;
  SimRun json = sim("--campaign 2 --seed 4 --json");
  ASSERT_EQ(json.code, 0) << json.out;
  nlohmann::json table = nlohmann::json::parse(json.out);
  ASSERT_EQ(table["stretches"].size(), 1u);
  EXPECT_EQ(table["stretches"][0]["battles"], 2);
  // A second run with the same seed must give the same text byte for byte, not just equal numbers.
  EXPECT_EQ(sim("--campaign 2 --seed 4 --json").out, json.out);

  if (std::system("command -v script > /dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1) to give the sim a terminal";
  const std::string kept = (dir / "table.json").string();
  // As in the balance test, the table goes to a file from inside the quotes, which leaves the
  // progress text as the captured output.
  SimRun on_terminal =
      sim("", "script -qec '" + std::string(HB_SIM_PATH) + " --campaign 2 --seed 4 --json > " + kept + "' /dev/null");
  ASSERT_EQ(on_terminal.code, 0) << on_terminal.out;
  EXPECT_NE(on_terminal.out.find("campaign: 2 of 2 battles, level "), std::string::npos) << on_terminal.out;
  std::ifstream written(kept);
  EXPECT_EQ(nlohmann::json::parse(written), table) << "the table is the same";
}

// The player's text size, vibration and colours change how the game looks and feels, never what it
// computes: a battle played by the same hands gives the same world at every frame.
TEST_F(SimProcess, TheLookAndFeelSettingsLeaveEveryFrameOfABattleAsItWas) {
  const std::string plain = (dir / "plain.json").string(), chosen = (dir / "chosen.json").string();
  // Both runs share the scene, seed, bot and length, so the three settings are the only difference
  // between the recordings.
  ASSERT_EQ(sim("--scene 1 --seed 4 --bot --run 40 --record " + plain).code, 0);
  SimRun r =
      sim("--scene 1 --seed 4 --bot --run 40 --set settings.text_size=150 --set settings.haptics=0 "
          "--set settings.colour_safe=1 --record " +
          chosen);
  ASSERT_EQ(r.code, 0) << r.out;
  nlohmann::json a = nlohmann::json::parse(std::ifstream(plain)), b = nlohmann::json::parse(std::ifstream(chosen));
  // Two empty lists would compare equal, so the comparison below means something only if frames
  // were recorded.
  ASSERT_FALSE(a["digests"].empty());
  EXPECT_EQ(a["digests"], b["digests"]);
  EXPECT_EQ(a["world"], b["world"]);
}

// Reduced motion calms the pops and jiggles, which the world's frames see, but the battle comes to the
// same coins, health and waves, and its recording replays frame for frame.
TEST_F(SimProcess, ReducedMotionChangesHowTheBattleMovesNotWhatItComesTo) {
  const std::string calm = (dir / "calm.json").string();
  const std::string battle = "--scene 1 --seed 4 --bot --run 40 --dump '#starter' --dump prefs";
  // Both runs play the same battle, and the second differs by its setting and by being recorded
  // for the replay below.
  SimRun full = sim(battle), reduced = sim(battle + " --set settings.reduced_motion=1 --record " + calm);
  ASSERT_EQ(full.code, 0) << full.out;
  ASSERT_EQ(reduced.code, 0) << reduced.out;
  nlohmann::json a = nlohmann::json::parse(full.out), b = nlohmann::json::parse(reduced.out);
  EXPECT_EQ(a["#starter"], b["#starter"]);
  // The setting itself is the one preference allowed to differ, so it is taken out of both dumps.
  // Erasing a key that is not there does nothing.
  b["prefs"].erase("settings.reduced_motion");
  a["prefs"].erase("settings.reduced_motion");
  EXPECT_EQ(a["prefs"], b["prefs"]);
  // No --set is given here, so the recording alone has to bring the run back to each recorded
  // frame.
  SimRun replay = sim("--replay " + calm);
  EXPECT_EQ(replay.code, 0) << replay.out;
  // 40 seconds in 2400 frames is 60 frames a second; a change to the run length or the frame rate
  // changes this number.
  EXPECT_NE(replay.out.find("reached the recorded state in all 2400 frames"), std::string::npos) << replay.out;
}

}  // namespace
