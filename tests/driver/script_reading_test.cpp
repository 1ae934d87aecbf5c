// Reading what the frontends are given: --set values, script files and member paths.
#include <gtest/gtest.h>

#include "driver/member_path.h"
#include "driver/pref_assignment.h"
#include "driver/script.h"
#include "driver/script_runner.h"

namespace {

TEST(PrefAssignments, KindsFollowTheWrittenValue) {
  std::string error;
  auto i = driver::parse_pref_assignment("level=3", &error);
  ASSERT_TRUE(i);
  EXPECT_EQ(std::get<int>(i->value), 3);
  auto f = driver::parse_pref_assignment("hp=80.5", &error);
  ASSERT_TRUE(f);
  EXPECT_FLOAT_EQ(std::get<float>(f->value), 80.5f);
  auto s = driver::parse_pref_assignment("playername=\"A \\\"B\\\" = C\"", &error);
  ASSERT_TRUE(s);
  EXPECT_EQ(std::get<std::string>(s->value), "A \"B\" = C");
  auto empty = driver::parse_pref_assignment("playername=\"\"", &error);
  ASSERT_TRUE(empty);
  EXPECT_EQ(std::get<std::string>(empty->value), "");
}

TEST(PrefAssignments, RefusedValues) {
  for (const char* text : {"", "=3", "level", "level=", "hp=nan", "hp=inf", "hp=1e39", "level=0x10z",
                           "name=\"open", "name=\"a\"b\"", "level=2147483648"}) {
    std::string error;
    EXPECT_FALSE(driver::parse_pref_assignment(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(MemberPaths, Forms) {
  std::string error;
  auto p = driver::parse_member_path("/Battle/WaveGen#wavegen.coinstart", &error);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->query.object_path, "/Battle/WaveGen");
  EXPECT_EQ(p->query.type, "wavegen");
  EXPECT_EQ(p->member, "coinstart");
  auto k = driver::parse_member_path("#tile@3.filled", &error);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->query.index, 3);
  EXPECT_TRUE(k->query.object_path.empty());
  auto pref = driver::parse_member_path("prefs.gem", &error);
  ASSERT_TRUE(pref && pref->is_pref);
  for (const char* bad : {"", "prefs.", "/Battle", "/Battle#starter", "#.x", "#tile@x.filled", "Battle#starter.fight"}) {
    EXPECT_FALSE(driver::parse_member_path(bad, &error)) << bad;
  }
}

TEST(Scripts, ActionsAreCheckedBeforeAnythingRuns) {
  struct Case {
    const char* text;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {R"([{"advance": 0.5}, {"call": "#starter.fight"}, {"call": "/M#deckupg.upgrade1", "arg": 1}])", ""},
      {R"([{"press": "/Canvas/Fight"}, {"drag": {"from": "/A", "to": "/B"}}, {"pointer": {"down": [1, 2]}}])", ""},
      {R"([{"press": "#itemui"}, {"drag": {"from": "/Hex#itemui@1", "to": "#tile@3"}}, {"key": "Space"}])", ""},
      {R"([{"press": "Canvas/Fight"}])", "action 1 (press): expected an object \"/Root/Child\" or \"#type\""},
      {R"([{"drag": {"from": "/A", "to": "#tile@x"}}])", "action 1 (drag) to: expected an object"},
      {R"([{"key": ""}])", "action 1 (key): \"key\" takes a key name"},
      {R"([{"key": 32}])", "action 1 (key): \"key\" takes a key name"},
      {R"({"options": {"scene": 1, "seed": 4, "set": ["level=2"]}, "actions": []})", ""},
      {R"({"advance": 1})", "unknown key \"advance\""},
      {R"("advance")", "a script is a list of actions"},
      {R"([{"advance": -1}])", "action 1 (advance): \"advance\" takes seconds"},
      {R"([{"advance": 1, "call": "#a.b"}])", "one action per entry"},
      {R"([{"call": "#starter.fight", "arg": 1.5}])", "\"arg\" must be a whole number"},
      {R"([{"set": {}}])", "expected an object of \"path\": value"},
      {R"([{"expect": {"Battle.hp": 1}}])", "action 1 (expect): expected \"/Object#type.member\""},
      {R"([{"drag": {"from": "/A"}}])", "\"drag\" takes"},
      {R"([{"pointer": {"hover": [1, 2]}}])", "\"pointer\" takes \"down\""},
      {R"([{"pointer": {"down": [1]}}])", "expected a screen point"},
      {R"([3])", "action 1: an action is an object"},
      {R"({"options": {"scene": "one"}, "actions": []})", "unknown or bad option \"scene\""},
      {R"({"actions": [], "extra": 1})", "unknown key \"extra\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto script = driver::read_script(c.text, &error);
    if (*c.message == '\0') {
      EXPECT_TRUE(script) << error;
    } else {
      EXPECT_FALSE(script);
      EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
  }
}

std::string nested(size_t depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Copying or printing a value recurses once a level: a deep one is refused as it is read.
TEST(Scripts, ValuesNestedPastTheLimitAreRefusedWithWhereAndHowDeep) {
  struct Case {
    std::string text;
    const char* message;  // empty: accepted
  };
  const size_t limit = driver::kScriptMaxDepth;
  const Case cases[] = {
      {R"([{"set": {"prefs.gem": )" + nested(200000) + "}}]",
       "action 1: the script is nested 200003 levels deep at /0/set/prefs.gem/0/0/0/0/0/0/0/0/"},
      {R"([{"advance": 1}, {"expect": {"#tile.filled": )" + nested(200000) + "}}]",
       "action 2: the script is nested 200003 levels deep at /1/expect/#tile.filled/0/0/"},
      {R"({"actions": [{"advance": 1}, {"advance": 1}, )" + nested(200000) + "]}",
       "action 3: the script is nested 200002 levels deep at /actions/2/0/0/"},
      {R"({"options": {"set": )" + nested(200000, "\"gem=1\"") + R"(}, "actions": []})",
       "the script is nested 200002 levels deep at /options/set/0/0/"},
      {R"([{"expect": {"#tile.filled": )" + nested(limit - 3) + "}}]", ""},
      {R"([{"expect": {"#tile.filled": )" + nested(limit - 2) + "}}]",
       "action 1: the script is nested 65 levels deep at /0/expect/#tile.filled/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    std::string error;
    auto script = driver::read_script(c.text, &error);
    if (*c.message == '\0') {
      EXPECT_TRUE(script) << error;
      continue;
    }
    EXPECT_FALSE(script);
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error.substr(0, 300);
    EXPECT_NE(error.find("; the limit is 64"), std::string::npos) << error.substr(0, 300);
    EXPECT_LT(error.size(), 400u);
  }
}

TEST(Expectations, NumbersWithinToleranceListsAndObjectsByMember) {
  using nlohmann::json;
  EXPECT_TRUE(driver::json_matches(json(73.95f), json(73.95)));
  EXPECT_FALSE(driver::json_matches(json(73.9), json(73.95)));
  EXPECT_TRUE(driver::json_matches(json(3), json(3.0)));
  EXPECT_TRUE(driver::json_matches(json::array({1, 2}), json::array({1, 2})));
  EXPECT_FALSE(driver::json_matches(json::array({1, 2}), json::array({1})));
  EXPECT_TRUE(driver::json_matches(json{{"a", 1}, {"b", 2}}, json{{"a", 1}}));
  EXPECT_FALSE(driver::json_matches(json("1"), json(1)));
}

}  // namespace
