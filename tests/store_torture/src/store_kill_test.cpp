// Kills the store writer at random moments and checks the store after every kill:
//   store_kill_test WRITER ROUNDS [--seed N] [--credit-as-two-sets]
// After each kill the store must open as it is (nothing moved aside) and hold every committed value,
// with the move in flight wholly there or wholly not. Exits 1 on the first round that breaks this.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "backends/sqlite/sqlite_preference_store.h"
#include "commit_log.h"
#include "engine/core/random.h"
#include "round_check.h"

namespace fs = std::filesystem;

namespace {

struct Settings {
  std::string writer;
  int rounds = 0;
  uint64_t seed = 1;
  bool credit_as_two_sets = false;
};

struct Tally {
  int in_flight = 0;
  int landed = 0;
  int credits_in_flight = 0;
};

// Up to this long after the writer starts: past its start-up, well into its loop of moves.
constexpr int kLongestLifeMicroseconds = 40000;

bool read_settings(int argc, char** argv, Settings& s) {
  if (argc < 3) return false;
  s.writer = argv[1];
  s.rounds = std::atoi(argv[2]);
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) {
      s.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--credit-as-two-sets") {
      s.credit_as_two_sets = true;
    } else {
      return false;
    }
  }
  return s.rounds > 0;
}

pid_t start_writer(const Settings& s, const fs::path& dir, const fs::path& log, uint64_t seed) {
  std::vector<std::string> args = {s.writer, dir.string(), log.string(), std::to_string(seed)};
  if (s.credit_as_two_sets) args.push_back("--credit-as-two-sets");
  pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    std::_Exit(127);
  }
  return pid;
}

// Kills the writer; answers an error if it had ended by itself.
std::string kill_writer(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) == pid) return "the writer ended by itself, status " + std::to_string(status);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return "";
}

std::string moved_aside_files(const fs::path& dir) {
  std::string found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) found += " " + entry.path().string();
  }
  return found;
}

// Opens the store as the game would after the crash; answers its contents or a problem.
std::string open_after_kill(const fs::path& dir, torture::StoreImage& image) {
  std::string message;
  auto store = engine::open_sqlite_store(dir / "prefs.db", &message);
  if (!store) return "the store does not open: " + message;
  if (!message.empty()) return "the store was not taken as it is: " + message;
  std::string aside = moved_aside_files(dir);
  if (!aside.empty()) return "moved aside:" + aside;
  image = torture::image_of(*store);
  return "";
}

bool run_round(const Settings& s, int round, const fs::path& dir, engine::Random& random, torture::StoreImage& image,
               Tally& tally) {
  const fs::path log = dir / "moves.log";
  fs::remove(log);
  pid_t pid = start_writer(s, dir, log, s.seed * 1000003 + static_cast<uint64_t>(round));
  std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, kLongestLifeMicroseconds)));
  std::string problem = kill_writer(pid);
  torture::StoreImage after;
  if (problem.empty()) problem = open_after_kill(dir, after);
  if (!problem.empty()) {
    std::fprintf(stderr, "round %d: %s\n", round, problem.c_str());
    return false;
  }
  torture::RoundVerdict verdict = torture::check_round(image, torture::read_log(log.string()), after);
  for (const std::string& p : verdict.problems) std::fprintf(stderr, "round %d: %s\n", round, p.c_str());
  tally.in_flight += verdict.in_flight;
  tally.landed += verdict.in_flight_landed;
  tally.credits_in_flight += verdict.in_flight_credit;
  image = std::move(after);
  return verdict.problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!read_settings(argc, argv, s)) {
    std::fprintf(stderr, "usage: store_kill_test WRITER ROUNDS [--seed N] [--credit-as-two-sets]\n");
    return 2;
  }
  const fs::path dir = fs::temp_directory_path() / ("hb_store_kill_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  engine::Random random(s.seed);
  torture::StoreImage image;
  Tally tally;
  int round = 1;
  bool sound = true;
  for (; round <= s.rounds && sound; ++round) sound = run_round(s, round, dir, random, image, tally);
  std::printf("%d kills: %d during a move (%d of them credits), %d of those moves landed whole; %s\n", round - 1,
              tally.in_flight, tally.credits_in_flight, tally.landed, sound ? "the store held" : "FAILED");
  if (sound) fs::remove_all(dir);
  return sound ? 0 : 1;
}
