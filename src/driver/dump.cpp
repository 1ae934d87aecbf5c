/*
 * Turns queries into JSON by parsing each one, collecting the components it names and writing out
 * their reflected fields. build_dump does this argument by argument and files each result under
 * the argument's own text, with the word "prefs" going to the installed preference store instead
 * of the world.
 */
#include "driver/dump.h"

#include "driver/member_path.h"
#include "driver/pref_values.h"
#include "engine/core/quoting.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"

namespace driver {

using nlohmann::json;

namespace {

// A component without a reflected type still gives an entry, with its path and type name alone.
json entry_of(engine::Component& c) {
  json entry = json::object();
  entry["path"] = c.object().path();
  entry["#type"] = c.type_name();
  if (c.type()) {
    for (const engine::FieldInfo& f : c.type()->fields) entry[f.name] = f.read(c);
  }
  return entry;
}

}  // namespace

json dump_components(engine::World& world, const std::string& text, std::string* error) {
  auto query = parse_component_query(text, error);
  if (!query) return nullptr;
  // Asked here because find_components answers a missing object and an object without components
  // alike, with an empty list, and only the first is an error.
  if (!query->object_path.empty() && !world.find_path(query->object_path)) {
    *error = "no object " + engine::quote_text(query->object_path);
    return nullptr;
  }
  json list = json::array();
  // "@k" names one component, as in a script.
  if (query->indexed) {
    engine::Component* c = find_component(world, *query, error);
    if (!c) return nullptr;
    list.push_back(entry_of(*c));
    return list;
  }
  for (engine::Component* c : find_components(world, *query)) list.push_back(entry_of(*c));
  if (list.empty() && !query->type.empty()) {
    *error = "no component of type " + engine::quote_text(query->type) +
             (query->object_path.empty() ? " in play" : " on " + engine::quote_text(query->object_path));
    return nullptr;
  }
  return list;
}

std::optional<json> build_dump(engine::World& world, const std::vector<std::string>& dumps, std::string* error) {
  json out = json::object();
  for (const std::string& d : dumps) {
    if (d == "prefs") {
      out["prefs"] = dump_prefs(engine::prefs());
      continue;
    }
    std::string why;
    json list = dump_components(world, d, &why);
    // Null alone means failure; an empty array is a valid result and goes into the report.
    if (list.is_null()) {
      *error = "--dump " + engine::quote_text(d) + ": " + why;
      return std::nullopt;
    }
    out[d] = std::move(list);
  }
  return out;
}

}  // namespace driver
