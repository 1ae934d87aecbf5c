#pragma once
// A script: a JSON list of actions run in order, or {"options": {...}, "actions": [...]} where the
// options ("scene", "seed", "set": ["level=3"], "run") are defaults that the command line overrides.
//   {"advance": 0.5}
//   {"call": "/Battle#starter.fight"}          {"call": "/Menu#deckupg.upgrade1", "arg": 1}
//   {"set": {"/Battle/WaveGen#wavegen.coinstart": 40, "prefs.gem": 10}}
//   {"expect": {"/Battle#starter.basehp": 75.0, "prefs.gem": 50}}
//   {"press": "/Canvas/Fight"}   {"drag": {"from": OBJECT, "to": OBJECT}}   {"pointer": {"down": [x, y]}}
//   {"key": "Space"}   the button bound to that key, clicked
// An OBJECT is a path ("/Hex/Offers/Piece") or the object of a component ("#tile@3", "/Battle#starter").
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace driver {

// A script file is read whole; past these it is refused before it is run.
inline constexpr std::size_t kScriptMaxBytes = std::size_t{4} << 20;
inline constexpr std::size_t kScriptMaxDepth = 64;

struct Action {
  enum class Kind { Advance, Call, Set, Expect, Press, Drag, Pointer, Key };
  Kind kind;
  nlohmann::json body;  // the action's value, checked by read_script
  int arg = 0;          // call only
  size_t number = 0;    // 1-based, for messages
};

struct ScriptOptions {
  std::optional<int> scene;
  std::optional<uint64_t> seed;
  std::optional<double> run_seconds;
  std::vector<std::string> set;
};

struct Script {
  ScriptOptions options;
  std::vector<Action> actions;
};

// Reads and checks a script; nullopt with `*error` naming the action and what is wrong.
std::optional<Script> read_script(const std::string& text, std::string* error);
// The same from a file, which must be a regular file of at most kScriptMaxBytes; `*error` then names
// the file too.
std::optional<Script> read_script_file(const std::string& file, std::string* error);

const char* action_name(Action::Kind kind);

}  // namespace driver
