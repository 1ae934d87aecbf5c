// Bytes as a sim script. A script that reads is run as the sim runs it (its "set" options, the scene it
// names, its actions, its "run"), with every wait cut short so that one input stays quick.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "driver/pref_assignment.h"
#include "driver/pref_values.h"
#include "driver/script.h"
#include "driver/script_player.h"
#include "engine/core/field_traits.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "fuzz/fuzz_support.h"
#include "game/game.h"

namespace {

constexpr double kLongestAdvance = 0.5;
constexpr double kLongestScript = 4.0;

// The reader allows a day per advance; a fuzzed script gets a few seconds in all.
void cut_waits(driver::Script& script) {
  double left = kLongestScript;
  for (driver::Action& action : script.actions) {
    if (action.kind != driver::Action::Kind::Advance) continue;
    double seconds = std::min({action.body.get<double>(), kLongestAdvance, left});
    left -= seconds;
    action.body = seconds;
  }
  if (script.options.run_seconds) script.options.run_seconds = std::min(*script.options.run_seconds, left);
}

void apply_sets(const driver::ScriptOptions& options) {
  engine::PreferenceStore& store = engine::prefs();
  for (const std::string& text : options.set) {
    std::string error;
    auto assignment = driver::parse_pref_assignment(text, &error);
    fuzz::require(assignment.has_value(), "read_script kept a --set it cannot parse: " + text);
    if (auto* i = std::get_if<int>(&assignment->value)) store.set_int(assignment->key, *i);
    if (auto* f = std::get_if<float>(&assignment->value)) store.set_float(assignment->key, *f);
    if (auto* s = std::get_if<std::string>(&assignment->value)) store.set_string(assignment->key, *s);
  }
}

// A whole number that a script sets a preference to must read back as itself.
void check_set_ints(const driver::Action& action) {
  if (action.kind != driver::Action::Kind::Set) return;
  for (auto it = action.body.begin(); it != action.body.end(); ++it) {
    if (!it.key().starts_with("prefs.") || !it.value().is_number_integer()) continue;
    nlohmann::json stored = driver::read_pref(engine::prefs(), it.key().substr(6));
    if (!stored.is_number_integer()) continue;
    fuzz::require(stored.get<double>() == it.value().get<double>(),
                  "prefs set to " + it.value().dump() + " read back as " + stored.dump());
  }
}

// An "arg" that the reader took must be the number the script wrote.
void check_args(const std::string& text, const driver::Script& script) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json& list = j.is_object() ? j["actions"] : j;
  for (const driver::Action& action : script.actions) {
    const nlohmann::json& entry = list[action.number - 1];
    if (action.kind != driver::Action::Kind::Call || !entry.contains("arg")) continue;
    fuzz::require(entry["arg"].get<double>() == action.arg,
                  "arg " + entry["arg"].dump() + " read as " + std::to_string(action.arg));
  }
}

void run(const driver::Script& script) {
  engine::World world(static_cast<uint64_t>(script.options.seed.value_or(1)));
  try {
    game::boot(world, script.options.scene.value_or(-1));
    for (const driver::Action& action : script.actions) {
      if (driver::run_action(world, action).status != driver::RunResult::Status::Done) return;
      check_set_ints(action);
    }
    if (script.options.run_seconds) world.advance(static_cast<float>(*script.options.run_seconds));
  } catch (const engine::DataError&) {
    return;
  }
  (void)driver::dump_prefs(engine::prefs()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::prepare_game();
  fuzz::install_empty_store();
  std::string error;
  auto script = driver::read_script(std::string(reinterpret_cast<const char*>(data), size), &error);
  if (!script) {
    fuzz::require(!error.empty(), "read_script refused a script without saying why");
    return 0;
  }
  check_args(std::string(reinterpret_cast<const char*>(data), size), *script);
  cut_waits(*script);
  apply_sets(script->options);
  run(*script);
  return 0;
}
