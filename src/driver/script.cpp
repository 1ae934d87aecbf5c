/*
 * Turns a script's JSON text into a checked Script, or into one message saying where it went
 * wrong. read_script_file loads the text and hands it to read_script, which parses it, reads the
 * options if there are any, then takes the entries in order: it finds the action's name, keeps its
 * value as the body and lets Reader::check apply the rules for that kind. The first problem ends
 * the reading and no Script is returned, so a bad last action keeps the earlier ones from running
 * too.
 */
#include "driver/script.h"

#include <cmath>

#include "driver/key_names.h"
#include "driver/member_path.h"
#include "driver/pref_assignment.h"
#include "driver/run_options.h"
#include "engine/core/json_reading.h"
#include "engine/core/quoting.h"
#include "engine/data/outside_file.h"

namespace driver {

using nlohmann::json;

namespace {

constexpr double kLongestAdvance = 24 * 3600.0;

// Carries the place for the message. fail writes it and answers false, so a check can report and
// refuse in a single return.
struct Reader {
  std::string* error;
  bool fail(const std::string& where, const std::string& what) {
    *error = where + ": " + what;
    return false;
  }
  bool member_path(const std::string& where, const std::string& text) {
    std::string why;
    return parse_member_path(text, &why) ? true : fail(where, why);
  }
  // Checks the form only: there is no world here to say whether such an object exists.
  bool object(const std::string& where, const json& j) {
    std::string why;
    if (!j.is_string() || !parse_component_query(j.get<std::string>(), &why))
      return fail(where, "expected an object \"/Root/Child\" or \"#type\", got " + engine::quote_json(j));
    return true;
  }
  // A preference's value is checked here too, so that a script of the wrong kind of value runs nothing.
  bool member(const std::string& where, const std::string& path, const json& value, bool is_set) {
    std::string why;
    auto parsed = parse_member_path(path, &why);
    if (!parsed) return fail(where, why);
    // The value matters only for a "set" on a preference; for an "expect", or a path that is not a
    // preference, the path alone is checked.
    if (is_set && parsed->is_pref && !pref_from_json(parsed->pref_key, value, &why))
      return fail(where, engine::quote_text(path) + ": " + why);
    return true;
  }
  bool point(const std::string& where, const json& j) {
    // The size is tested before the elements because indexing a const json array past its end is
    // undefined; [10] stops there.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number() ||
        !std::isfinite(j[0].get<double>()) || !std::isfinite(j[1].get<double>()))
      return fail(where, "expected a screen point [x, y]");
    return true;
  }
  bool check(Action& a, const std::string& where);
};

bool Reader::check(Action& a, const std::string& where) {
  const json& b = a.body;
  switch (a.kind) {
    case Action::Kind::Advance:
      if (!b.is_number() || !std::isfinite(b.get<double>()) || b.get<double>() < 0 || b.get<double>() > kLongestAdvance)
        return fail(where, "\"advance\" takes seconds from 0 to 86400");
      return true;
    case Action::Kind::Call:
      if (!b.is_string()) return fail(where, "\"call\" takes \"/Object#type.operation\"");
      return member_path(where, b.get<std::string>());
    case Action::Kind::Set:
    case Action::Kind::Expect:
      if (!b.is_object() || b.empty()) return fail(where, "expected an object of \"path\": value");
      // nlohmann::json keeps members sorted by key, so of two bad paths the message names the
      // first in that order, not in the script's.
      for (auto it = b.begin(); it != b.end(); ++it) {
        if (!member(where, it.key(), it.value(), a.kind == Action::Kind::Set)) return false;
      }
      return true;
    case Action::Kind::Press: return object(where, b);
    case Action::Kind::Drag:
      // Both names present and a size of two together rule out any extra member.
      if (!b.is_object() || !b.contains("from") || !b.contains("to") || b.size() != 2)
        return fail(where, "\"drag\" takes {\"from\": PATH, \"to\": PATH}");
      return object(where + " from", b["from"]) && object(where + " to", b["to"]);
    case Action::Kind::Pointer:
      if (!b.is_object() || b.size() != 1) return fail(where, "\"pointer\" takes {\"down\"|\"move\"|\"up\": [x, y]}");
      if (!b.contains("down") && !b.contains("move") && !b.contains("up"))
        return fail(where, "\"pointer\" takes \"down\", \"move\" or \"up\"");
      // The body has exactly one member, and it is "down", "move" or "up", so begin() is its
      // point.
      return point(where, b.begin().value());
    case Action::Kind::Key:
      if (!b.is_string() || !is_key_name(b.get<std::string>()))
        return fail(where,
                    std::string("\"key\" takes a key name (") + kKeyNamesText + "), got " + engine::quote_json(b));
      return true;
  }
  return true;
}

struct Named {
  const char* name;
  Action::Kind kind;
};
// Serves both ways, from name to kind in read_script and from kind to name in action_name. The
// order decides which name is taken when an entry holds two; the size test there then refuses such
// an entry.
constexpr Named kActions[] = {{"advance", Action::Kind::Advance}, {"call", Action::Kind::Call},
                              {"set", Action::Kind::Set},         {"expect", Action::Kind::Expect},
                              {"press", Action::Kind::Press},     {"drag", Action::Kind::Drag},
                              {"pointer", Action::Kind::Pointer}, {"key", Action::Kind::Key}};

// "action 3: " for a pointer into the third action, "/2/..." or "/actions/2/...".
std::string action_of(const std::string& pointer) {
  // Dropping eight characters keeps the second slash, so "/actions/2/press" becomes "/2/press",
  // the form a bare list gives.
  std::string rest = pointer.starts_with("/actions/") ? pointer.substr(8) : pointer;
  size_t end = rest.find('/', 1);
  if (!rest.starts_with("/") || end == std::string::npos || end == 1) return "";
  std::string digits = rest.substr(1, end - 1);
  // Nine digits at most, so stoul cannot go out of range and throw.
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return "";
  // JSON pointers count from 0 and messages from 1, so "/2/press" gives "action 3: ".
  return "action " + std::to_string(std::stoul(digits) + 1) + ": ";
}

bool is_seed(const json& v) {
  // Numbers past the largest signed 64-bit value fit only the unsigned form, so that form is
  // compared with the limit; a signed one needs only the test for a negative. 3.0 is a float and
  // is refused.
  return v.is_number_unsigned() ? v.get<uint64_t>() <= kLargestSeed : v.is_number_integer() && v.get<int64_t>() >= 0;
}

// The same seeds, scenes and run times as the command line's.
bool read_options(const json& j, ScriptOptions& out, std::string* error) {
  Reader r{error};
  if (!j.is_object()) return r.fail("options", "must be an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const json& v = it.value();
    const std::string& name = it.key();
    auto bad = [&](const char* rule) {
      return r.fail("options", "\"" + name + "\" takes " + rule + ", got " + engine::quote_json(v));
    };
    if (name == "scene") {
      // An unsigned number of 2^63 or more turns negative as a long long, and is_scene_index
      // refuses it like -1.
      if (!v.is_number_integer() || !is_scene_index(v.get<long long>())) return bad(kSceneRule);
      out.scene = v.get<int>();
    } else if (name == "seed") {
      if (!is_seed(v)) return bad(kSeedRule);
      out.seed = v.get<uint64_t>();
    } else if (name == "run") {
      if (!v.is_number() || !is_run_seconds(v.get<double>())) return bad(kRunRule);
      out.run_seconds = v.get<double>();
    } else if (name == "set" && v.is_array()) {
      for (const json& s : v) {
        std::string why;
        if (!s.is_string() || !parse_pref_assignment(s.get<std::string>(), &why))
          return r.fail("options set", s.is_string() ? why : "each entry is a \"KEY=VALUE\" string");
        // The text is kept, not its parsed form; parsing it above only shows that it can be read.
        out.set.push_back(s.get<std::string>());
      }
    } else {
      // A "set" that is not a list lands here as well as an unknown name.
      return r.fail("options", "unknown or bad option \"" + engine::quote_text(name) + "\"");
    }
  }
  return true;
}

}  // namespace

const char* action_name(Action::Kind kind) {
  for (const Named& n : kActions) {
    if (n.kind == kind) return n.name;
  }
  return "?";
}

std::optional<Script> read_script(const std::string& text, std::string* error) {
  engine::JsonProblem problem;
  std::optional<json> parsed = engine::read_json(text, kScriptMaxDepth, &problem);
  if (!parsed) {
    *error = action_of(problem.where) + "the script is " + problem.message;
    return std::nullopt;
  }
  const json& j = *parsed;
  Script script;
  // Points at the whole document or at its "actions"; both live in `parsed`, which outlasts the
  // loop.
  const json* list = &j;
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() != "options" && it.key() != "actions") {
        *error =
            "unknown key \"" + engine::quote_text(it.key()) + "\" (a script object has \"options\" and \"actions\")";
        return std::nullopt;
      }
    }
    if (j.contains("options") && !read_options(j["options"], script.options, error)) return std::nullopt;
    if (!j.contains("actions")) {
      *error = "the script object has no \"actions\"";
      return std::nullopt;
    }
    list = &j["actions"];
  }
  if (!list->is_array()) {
    *error = "a script is a list of actions";
    return std::nullopt;
  }
  Reader r{error};
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    std::string where = "action " + std::to_string(i + 1);
    if (!entry.is_object() || entry.empty()) {
      r.fail(where, "an action is an object such as {\"advance\": 0.5}");
      return std::nullopt;
    }
    // The kind and the null body are placeholders until the table search below; the last value is
    // the action's position, counted from 1.
    Action a{Action::Kind::Advance, nullptr, 0, i + 1};
    bool named = false;
    for (const Named& n : kActions) {
      if (entry.contains(n.name)) {
        a.kind = n.kind;
        a.body = entry[n.name];
        named = true;
        break;
      }
    }
    if (!named) {
      r.fail(where, "unknown action " + engine::quote_text(entry.begin().key()));
      return std::nullopt;
    }
    // The number of members the entry may have. {"call": P, "arg": 3} may have two; {"call": P}
    // falls back to one, so {"call": P, "set": Q} is refused, and so is "arg" beside a "press".
    size_t allowed = a.kind == Action::Kind::Call ? 2 : 1;
    if (a.kind == Action::Kind::Call && entry.contains("arg")) {
      const json& arg = entry["arg"];
      // Compared as a double: a number past 2^63 arrives unsigned and would wrap as a long long.
      if (!arg.is_number_integer() || arg.get<double>() < INT32_MIN || arg.get<double>() > INT32_MAX) {
        r.fail(where, "\"arg\" must be a whole number");
        return std::nullopt;
      }
      a.arg = arg.get<int>();
    } else {
      allowed = 1;
    }
    if (entry.size() != allowed) {
      r.fail(where, "one action per entry, with \"arg\" only for \"call\"");
      return std::nullopt;
    }
    // The kind joins the position, so a message begins like "action 3 (press): ".
    if (!r.check(a, where + " (" + action_name(a.kind) + ")")) return std::nullopt;
    script.actions.push_back(std::move(a));
  }
  return script;
}

std::optional<Script> read_script_file(const std::string& file, std::string* error) {
  std::string why;
  std::optional<std::string> text = engine::read_outside_file(file, kScriptMaxBytes, &why);
  if (!text) {
    *error = "cannot read the script " + engine::quote_text(file) + ": " + why;
    return std::nullopt;
  }
  // The message goes to `why` first, so that the file's name can be put in front of it.
  auto script = read_script(*text, &why);
  if (!script) *error = engine::quote_text(file) + ": " + why;
  return script;
}

}  // namespace driver
