#include "probe.h"

#include <nlohmann/json.hpp>

#include "driver/member_path.h"
#include "driver/member_value.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/pointer_gestures.h"

namespace web {

namespace {

using nlohmann::json;

json failure(const std::string& text) { return {{"error", text}}; }

json point_of(engine::World& world, const std::string& text) {
  std::string error;
  engine::GameObject* object = driver::find_object(world, text, &error);
  if (!object) return failure(error);
  std::optional<engine::Vec2> at = engine::screen_point_of(world, *object);
  if (!at) return failure(text + " has no place on screen");
  return {{"x", at->x}, {"y", at->y}};
}

json value_of(engine::World& world, const std::string& text) {
  std::string error;
  std::optional<json> value = driver::read_member(world, text, &error);
  if (!value) return failure(error);
  return {{"value", *value}};
}

}  // namespace

std::string answer_probe(engine::World& world, const std::string& question) {
  json asked = json::parse(question, nullptr, false);
  json answer;
  if (asked.is_object() && asked.contains("point") && asked["point"].is_string()) {
    answer = point_of(world, asked["point"].get<std::string>());
  } else if (asked.is_object() && asked.contains("get") && asked["get"].is_string()) {
    answer = value_of(world, asked["get"].get<std::string>());
  } else {
    answer = failure("a question is {\"point\": OBJECT} or {\"get\": PATH#type.field or prefs.KEY}");
  }
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace web
