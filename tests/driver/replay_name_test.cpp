#include <gtest/gtest.h>

#include "driver/replay_name.h"

namespace {

// Noon on 4 January 2027 in Greenwich: the same day in every time zone but the farthest.
constexpr std::time_t kNoon = 1799064000;

}  // namespace

TEST(ReplayName, NamesTheLevelTheBattleBeganAtAndTheDay) {
  struct Case {
    const char* store;
    const char* name;
  } cases[] = {
      {R"({})", "hexbastion-level0-2027-01-04.json"},
      {R"({"flevel": {"int": 3}, "level": {"int": 9}})", "hexbastion-level3-2027-01-04.json"},
      {R"({"flevel": {"int": -4}})", "hexbastion-level0-2027-01-04.json"},
      {R"({"flevel": {"float": 2.5}})", "hexbastion-level0-2027-01-04.json"},
  };
  for (const Case& c : cases) {
    driver::Recording recording;
    recording.store = nlohmann::json::parse(c.store);
    EXPECT_EQ(driver::replay_file_name(recording, kNoon), c.name) << c.store;
  }
}
