/*
 * Answers one JSON question about a running world with one JSON object. The question's key picks a
 * helper that looks up an object's screen point, reads a member, or walks the world for its
 * buttons or labels. Each helper returns its finished answer, an "error" object included, and the
 * caller turns it into text.
 */
#include "probe.h"

#include <nlohmann/json.hpp>

#include "driver/member_path.h"
#include "driver/member_value.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/pointer_gestures.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"

namespace web {

namespace {

using nlohmann::json;

json failure(const std::string& text) { return {{"error", text}}; }

json point_of(engine::World& world, const std::string& text) {
  std::string error;
  engine::GameObject* object = driver::find_object(world, text, &error);
  if (!object) return failure(error);
  // An object can exist and still have no screen point, which gets an error of its own.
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

// Climbs from the object to its root, putting each name in front: "/Deck", then "/Tabs/Deck", then
// "/Canvas/Tabs/Deck".
std::string path_of(const engine::GameObject& object) {
  std::string path;
  for (const engine::GameObject* o = &object; o; o = o->parent()) path = "/" + o->name + path;
  return path;
}

// Whether a press at the middle of the button reaches it, not something over it.
bool pressable(engine::World& world, engine::GameObject& object, engine::Vec2 middle) {
  // The topmost target may be a child of the button, such as its label, so a descendant counts as
  // the button itself.
  engine::GameObject* top = world.service<engine::UiSystem>().input().target_at(middle);
  return top && (top == &object || top->is_descendant_of(object));
}

// Every button a finger could press now: drawn, clickable, not clipped away by a mask nor covered.
json controls_of(engine::World& world) {
  json found = json::array();
  engine::for_each_ui_object(world, [&](engine::GameObject& object, const engine::UiRegion& region) {
    const engine::Button* button = object.get<engine::Button>();
    const engine::RectTransform* rect = object.get<engine::RectTransform>();
    if (!button || !rect || !button->clickable()) return;
    engine::Vec2 middle = rect->screen_center();
    // Only the middle is tested: a button covered there is left out even if its edges are free,
    // and one covered only at an edge is listed.
    if (!region.admits(middle) || !pressable(world, object, middle)) return;
    engine::ScreenRect r = rect->screen_rect();
    found.push_back({{"path", path_of(object)}, {"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
  });
  return {{"controls", found}};
}

// Every label drawn now: its text, its rectangle (screen pixels, origin bottom left) and the size it is
// drawn at, for the tests that check that text fits where it stands.
json shown_texts(engine::World& world) {
  json texts = json::array();
  for (engine::Component* c : world.all_components_in_hierarchy_order()) {
    auto* label = dynamic_cast<engine::Text*>(c);
    // Labels that would show nothing are skipped: empty, fully transparent or inactive ones.
    if (!label || label->text.empty() || label->color.a <= 0 || !label->is_active_and_enabled()) continue;
    engine::RectTransform* rect = label->get<engine::RectTransform>();
    if (!rect) continue;
    const engine::ScreenRect r = rect->screen_rect();
    // The font size is scaled to screen pixels before it is measured against the rectangle: 20 at
    // a scale of 1.5 asks for 30.
    const float size = engine::drawn_text_size(world, label->text, label->font_size * rect->screen_scale(), r);
    texts.push_back({{"path", label->object().path()},
                     {"text", label->text},
                     {"x", r.x},
                     {"y", r.y},
                     {"width", r.width},
                     {"height", r.height},
                     {"size", size}});
  }
  return {{"texts", texts}};
}

}  // namespace

std::string answer_probe(engine::World& world, const std::string& question) {
  // With exceptions off, malformed text parses to a discarded value, which is no object and so
  // falls through to the error below.
  json asked = json::parse(question, nullptr, false);
  json answer;
  // The first matching key wins, and a "point" or "get" that is not a string is passed over, so
  // {"point": 3, "texts": true} lists the texts. For "controls" and "texts" only the key counts,
  // whatever its value.
  if (asked.is_object() && asked.contains("point") && asked["point"].is_string()) {
    answer = point_of(world, asked["point"].get<std::string>());
  } else if (asked.is_object() && asked.contains("get") && asked["get"].is_string()) {
    answer = value_of(world, asked["get"].get<std::string>());
  } else if (asked.is_object() && asked.contains("controls")) {
    answer = controls_of(world);
  } else if (asked.is_object() && asked.contains("texts")) {
    answer = shown_texts(world);
  } else {
    answer = failure(
        "a question is {\"point\": OBJECT}, {\"get\": PATH#type.field or prefs.KEY}, {\"controls\": true} or "
        "{\"texts\": true}");
  }
  // The answer is a single line. Names and labels may hold invalid UTF-8, on which dump would
  // throw by default; `replace` puts a substitute character there instead.
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace web
