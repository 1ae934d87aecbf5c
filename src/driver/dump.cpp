#include "driver/dump.h"

#include "driver/member_path.h"
#include "driver/pref_values.h"
#include "engine/store/preference_store.h"
#include "engine/core/world.h"

namespace driver {

using nlohmann::json;

json dump_components(engine::World& world, const std::string& text, std::string* error) {
  auto query = parse_component_query(text, error);
  if (!query) return nullptr;
  json list = json::array();
  for (engine::Component* c : find_components(world, *query)) {
    json entry = json::object();
    entry["path"] = c->object().path();
    entry["#type"] = c->type_name();
    if (c->type()) {
      for (const engine::FieldInfo& f : c->type()->fields) entry[f.name] = f.read(*c);
    }
    list.push_back(std::move(entry));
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
    if (list.is_null()) {
      *error = "--dump " + d + ": " + why;
      return std::nullopt;
    }
    out[d] = std::move(list);
  }
  return out;
}

}  // namespace driver
