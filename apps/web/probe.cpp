#include "probe.h"

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/data/object_path.h"
#include "engine/input/pointer_gestures.h"
#include "engine/store/preference_store.h"
#include "progress/known_keys.h"

namespace web {

namespace {

using nlohmann::json;

json failure(const std::string& text) { return {{"error", text}}; }

json point_of(engine::World& world, const std::string& path) {
  engine::GameObject* object = world.find_path(path);
  if (!object) return failure("no object at " + path);
  std::optional<engine::Vec2> at = engine::screen_point_of(world, *object);
  if (!at) return failure(path + " has no place on screen");
  return {{"x", at->x}, {"y", at->y}};
}

json pref_value(const std::string& key) {
  for (const progress::KnownKey& known : progress::known_keys()) {
    if (known.name != key) continue;
    return {{"value",
             std::visit([](const auto& v) { return json(v); }, progress::value_or_default(engine::prefs(), known))}};
  }
  return failure("the game knows no key \"" + key + "\"");
}

// "/Battle#starter.basehp": the object's path, the component's type, the field.
json field_value(engine::World& world, const std::string& text) {
  size_t hash = text.find('#');
  size_t dot = text.find('.', hash == std::string::npos ? 0 : hash);
  if (hash == std::string::npos || dot == std::string::npos) return failure("not PATH#type.field: " + text);
  std::string path = text.substr(0, hash);
  std::string type = text.substr(hash + 1, dot - hash - 1);
  std::string member = text.substr(dot + 1);
  engine::GameObject* object = world.find_path(path);
  if (!object) return failure("no object at " + path);
  engine::Component* component = engine::component_named(*object, type);
  if (!component) return failure(path + " has no " + type);
  const engine::FieldInfo* field = component->type() ? component->type()->field(member) : nullptr;
  if (!field) return failure(type + " has no field \"" + member + "\"");
  return {{"value", field->read(*component)}};
}

}  // namespace

std::string answer_probe(engine::World& world, const std::string& question) {
  json asked = json::parse(question, nullptr, false);
  json answer;
  if (asked.is_object() && asked.contains("point") && asked["point"].is_string()) {
    answer = point_of(world, asked["point"].get<std::string>());
  } else if (asked.is_object() && asked.contains("get") && asked["get"].is_string()) {
    std::string what = asked["get"].get<std::string>();
    answer = what.rfind("prefs.", 0) == 0 ? pref_value(what.substr(6)) : field_value(world, what);
  } else {
    answer = failure("a question is {\"point\": PATH} or {\"get\": PATH#type.field or prefs.KEY}");
  }
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace web
