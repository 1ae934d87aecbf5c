// Reading what the frontends are given: --set values, script files and member paths.
#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "driver/member_path.h"
#include "driver/pref_assignment.h"
#include "driver/script.h"
#include "driver/script_runner.h"
#include "support/temp_dir.h"

namespace {

// One table for "--set KEY=VALUE" and a script's {"set": {"prefs.KEY": VALUE}}: the key's kind decides.
struct PrefCase {
  const char* text;                                            // KEY=VALUE
  // The comparison covers the kind held as well as the number: "hp=80" must come back as the float
  // 80, not as the int.
  std::optional<std::variant<int, float, std::string>> value;  // nothing: refused
  // Left empty in the rows that are accepted, where it is not looked at.
  const char* message = "";                                    // how a refusal starts
};

// The refused numbers sit just past a bound: 2147483648 is one more than an int32 holds and
// 9223372036854775808 one more than an int64, while 1e39 fits a double but not a float and 1e400
// fits neither. The first playername row has a second = inside its quotes, so the text must be
// split at the first one only.
const PrefCase kPrefCases[] = {
    {"level=3", 3},
    {"gem=-2147483648", INT32_MIN},
    {"gem=2147483647", INT32_MAX},
    {"hp=80.5", 80.5f},
    {"hp=80", 80.0f},
    {"hp=-1.5e2", -150.0f},
    {"playername=\"A \\\"B\\\" = C\"", std::string("A \"B\" = C")},
    {"playername=\"\"", std::string()},
    {"playername=\"line\\none\"", std::string("line\none")},
    {"playername=\"caf\\u00e9\"", std::string("caf\u00e9")},
    {"gem=0.5", std::nullopt, "the int key gem takes a whole number from -2147483648 to 2147483647, not '0.5'"},
    {"gem=\"abc\"", std::nullopt, "the int key gem takes a whole number"},
    {"gem=2147483648", std::nullopt, "the int key gem takes a whole number"},
    {"gem=9223372036854775808", std::nullopt, "the int key gem takes a whole number"},
    {"gem=0x10", std::nullopt, "the int key gem takes a whole number"},
    {"gem=1e2", std::nullopt, "the int key gem takes a whole number"},
    {"gem= 5", std::nullopt, "the int key gem takes a whole number from -2147483648 to 2147483647, not ' 5'"},
    {"gem=5 ", std::nullopt, "the int key gem takes a whole number from -2147483648 to 2147483647, not '5 '"},
    {"gem=", std::nullopt, "the int key gem takes a whole number"},
    {"hp=1e39", std::nullopt, "the float key hp takes a finite number, whole or decimal, not '1e39'"},
    {"hp=0x10", std::nullopt, "the float key hp takes a finite number"},
    {"hp=nan", std::nullopt, "the float key hp takes a finite number"},
    {"hp=inf", std::nullopt, "the float key hp takes a finite number"},
    {"hp=1e400", std::nullopt, "the float key hp takes a finite number"},
    {"playername=5", std::nullopt, "the string key playername takes a \"quoted string\" with JSON escapes, not '5'"},
    {"playername=Ann", std::nullopt, "the string key playername takes a \"quoted string\""},
    {"playername=\"open", std::nullopt, "the string key playername takes a \"quoted string\""},
    {"playername=\"a\"b\"", std::nullopt, "the string key playername takes a \"quoted string\""},
    {"nosuchkey=1", std::nullopt, "the game knows no preference key \"nosuchkey\""},
    {"level", std::nullopt, "expected KEY=VALUE"},
    {"=3", std::nullopt, "expected KEY=VALUE"},
};

TEST(PrefAssignments, TheKeysKindDecidesWhatItTakes) {
  for (const PrefCase& c : kPrefCases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto assignment = driver::parse_pref_assignment(c.text, &error);
    if (!c.value) {
      EXPECT_FALSE(assignment);
      // rfind from position 0 can match only at the start, so this asks whether the error begins
      // with the message; rows may give just its opening words.
      EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
      continue;
    }
    ASSERT_TRUE(assignment) << error;
    EXPECT_EQ(assignment->value, *c.value);
  }
}

// A script's value is JSON already; it follows the same rules, with the same messages.
TEST(PrefAssignments, AScriptsValuesFollowTheSameRules) {
  for (const PrefCase& c : kPrefCases) {
    std::string text = c.text;
    size_t eq = text.find('=');
    // Parsing with exceptions off turns bad JSON into a discarded value. Without a '=', eq is npos
    // and eq + 1 wraps round to 0, so substr takes the whole text and does not throw.
    nlohmann::json value = nlohmann::json::parse(text.substr(eq + 1), nullptr, false);
    // JSON skips blanks around a value, so " 5" would arrive here as a plain 5 and be accepted,
    // though the same text is refused as KEY=VALUE.
    bool spaced = text.back() == ' ' || (eq + 1 < text.size() && text[eq + 1] == ' ');
    // Only rows that have a key and a value JSON can express are compared; 0x10, nan and an
    // unquoted Ann, for example, are left out.
    if (eq == 0 || eq == std::string::npos || value.is_discarded() || spaced) continue;
    SCOPED_TRACE(c.text);
    std::string error;
    auto assignment = driver::pref_from_json(text.substr(0, eq), value, &error);
    EXPECT_EQ(assignment.has_value(), c.value.has_value()) << error;
    if (assignment && c.value) {
      EXPECT_EQ(assignment->value, *c.value);
    } else if (!assignment) {
      // The first 30 characters are enough to name the kind and the key, as in "the int key gem
      // takes a whole ", and they may stand anywhere in the error.
      EXPECT_NE(error.find(std::string(c.message).substr(0, 30)), std::string::npos) << error;
    }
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
  // In turn: nothing at all, a preference without a key, an object without a type, a type without
  // a member, a member without a type, an index that is no number, and an object path without its
  // leading slash.
  for (const char* bad :
       {"", "prefs.", "/Battle", "/Battle#starter", "#.x", "#tile@x.filled", "Battle#starter.fight"}) {
    EXPECT_FALSE(driver::parse_member_path(bad, &error)) << bad;
  }
}

TEST(Scripts, ActionsAreCheckedBeforeAnythingRuns) {
  struct Case {
    const char* text;
    const char* message;  // empty: accepted
  };
  // Several rows come in pairs around a bound: a seed of 9223372036854775807 is taken and one more
  // is refused, as are a run of 86400 and 86401 seconds and the scenes 2 and 3. Key names may be
  // written in lower case, but a trailing blank spoils them. An unknown preference key is refused
  // in a set while the script is read, yet an expect may name one, as the last row does with null.
  const Case cases[] = {
      {R"([{"advance": 0.5}, {"call": "#starter.fight"}, {"call": "/M#deckupg.upgrade1", "arg": 1}])", ""},
      {R"([{"press": "/Canvas/Fight"}, {"drag": {"from": "/A", "to": "/B"}}, {"pointer": {"down": [1, 2]}}])", ""},
      {R"([{"press": "#itemui"}, {"drag": {"from": "/Hex#itemui@1", "to": "#tile@3"}}, {"key": "Space"}])", ""},
      {R"([{"press": "Canvas/Fight"}])", "action 1 (press): expected an object \"/Root/Child\" or \"#type\""},
      {R"([{"drag": {"from": "/A", "to": "#tile@x"}}])", "action 1 (drag) to: expected an object"},
      {R"([{"key": ""}])", "action 1 (key): \"key\" takes a key name"},
      {R"([{"key": 32}])", "action 1 (key): \"key\" takes a key name"},
      {R"([{"key": "NotAKey"}])", "action 1 (key): \"key\" takes a key name (a letter, a digit, F1 to F12, Space"},
      {R"([{"key": "F13"}])", "action 1 (key): \"key\" takes a key name"},
      {R"([{"key": "F0"}])", "action 1 (key): \"key\" takes a key name"},
      {R"([{"key": "Space "}])", "action 1 (key): \"key\" takes a key name"},
      {R"([{"key": "space"}, {"key": "R"}, {"key": "7"}, {"key": "F12"}, {"key": "Return"}, {"key": "PageDown"}])", ""},
      {R"({"options": {"seed": 9223372036854775807, "scene": 2, "run": 86400}, "actions": []})", ""},
      {R"({"options": {"seed": 9223372036854775808}, "actions": []})", "options: \"seed\" takes a whole number from 0"},
      {R"({"options": {"seed": -1}, "actions": []})", "options: \"seed\" takes a whole number from 0"},
      {R"({"options": {"scene": 3}, "actions": []})", "options: \"scene\" takes a build index"},
      {R"({"options": {"run": 86401}, "actions": []})", "options: \"run\" takes seconds from 0 to 86400"},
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
      {R"({"options": {"scene": "one"}, "actions": []})", "options: \"scene\" takes a build index"},
      {R"({"actions": [], "extra": 1})", "unknown key \"extra\""},
      {R"([{"advance": 1}, {"set": {"prefs.gem": 0.5}}])", "action 2 (set): prefs.gem: the int key gem takes"},
      {R"([{"set": {"prefs.nosuchkey": 1}}])", "action 1 (set): prefs.nosuchkey: the game knows no preference key"},
      {R"({"options": {"set": ["nosuchkey=1"]}, "actions": []})", "the game knows no preference key"},
      {R"([{"expect": {"prefs.nosuchkey": null}}])", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto script = driver::read_script(c.text, &error);
    if (*c.message == '\0') {
      EXPECT_TRUE(script) << error;
    } else {
      EXPECT_FALSE(script);
      // The message may stand anywhere in the error, since some rows leave out the "action N" in
      // front of it.
      EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
  }
}

// Wraps `inner` in `depth` lists: nested(3) is "[[[1]]]".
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
  // What surrounds the nested value counts too. The script's list, the action and its "set" or
  // "expect" object add 3 levels to the 200000, while the outer object and its "actions" or
  // "options" add 2. By the same count limit - 3 lists come to exactly 64 levels and pass, and
  // limit - 2 come to 65 and are refused.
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
    // The whole text can be some 400000 characters long, so only its start goes into the trace.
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
    // The place is cut short in the message: spelled out in full, 200000 levels of "/0" would take
    // 400000 characters.
    EXPECT_LT(error.size(), 400u);
  }
}

TEST(ScriptFiles, AScriptPastItsBoundOrNotARegularFileIsRefusedUnread) {
  test_support::TempDir dir;
  std::string big = (dir / "big.json").string();
  // Two brackets around the full allowance of blanks make the file two bytes too long. It is
  // otherwise a valid empty list, so its size is the only ground for refusing it.
  test_support::write_file(big, "[" + std::string(driver::kScriptMaxBytes, ' ') + "]");
  std::string error;
  EXPECT_FALSE(driver::read_script_file(big, &error));
  EXPECT_EQ(error, "cannot read the script " + big + ": it is larger than 4 MB");
  // This device never comes to an end, so its kind has to be checked before reading; a read up to
  // the end of the file would not return.
  EXPECT_FALSE(driver::read_script_file("/dev/zero", &error));
  EXPECT_EQ(error, "cannot read the script /dev/zero: it is a character device, not a regular file");
}

TEST(Expectations, NumbersWithinToleranceListsAndObjectsByMember) {
  using nlohmann::json;
  // As a float 73.95 is about 73.949997, so it differs from the double by some 0.000003 and
  // matches; 73.9 is 0.05 off and does not. An expected object lists only the members that matter,
  // whereas a list must agree in length, and text never equals a number.
  EXPECT_TRUE(driver::json_matches(json(73.95f), json(73.95)));
  EXPECT_FALSE(driver::json_matches(json(73.9), json(73.95)));
  EXPECT_TRUE(driver::json_matches(json(3), json(3.0)));
  EXPECT_TRUE(driver::json_matches(json::array({1, 2}), json::array({1, 2})));
  EXPECT_FALSE(driver::json_matches(json::array({1, 2}), json::array({1})));
  EXPECT_TRUE(driver::json_matches(json{{"a", 1}, {"b", 2}}, json{{"a", 1}}));
  EXPECT_FALSE(driver::json_matches(json("1"), json(1)));
}

}  // namespace
