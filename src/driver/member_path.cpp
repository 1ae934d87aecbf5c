#include "driver/member_path.h"

#include <cctype>

#include "engine/core/component.h"
#include "engine/core/quoting.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace driver {

namespace {

bool parse_index(const std::string& digits, int* out) {
  // Six digits at most keep the number within 999999, so std::stoi cannot overflow. The digit test
  // below also refuses what std::stoi would let through, such as "-1" or " 3".
  if (digits.empty() || digits.size() > 6) return false;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  *out = std::stoi(digits);
  return true;
}

}  // namespace

std::optional<ComponentQuery> parse_component_query(const std::string& text, std::string* error) {
  ComponentQuery q;
  size_t hash = text.find('#');
  // Without a "#" the position is npos and substr takes the whole text; with "#tile" the path is
  // empty, which stands for the whole scene.
  q.object_path = text.substr(0, hash);
  if (!q.object_path.empty() && q.object_path[0] != '/') {
    *error = "an object path starts with \"/\": \"" + engine::quote_text(text) + "\"";
    return std::nullopt;
  }
  if (hash == std::string::npos) {
    if (q.object_path.empty()) {
      *error = "empty path";
      return std::nullopt;
    }
    return q;
  }
  std::string type = text.substr(hash + 1);
  // Searched for only behind the "#", so an "@" in an object's name is left alone: "/A@2#tile@3"
  // is the tile of index 3 on "/A@2".
  size_t at = type.find('@');
  if (at != std::string::npos) {
    if (!parse_index(type.substr(at + 1), &q.index)) {
      *error = "\"@\" must be followed by a whole number in \"" + engine::quote_text(text) + "\"";
      return std::nullopt;
    }
    q.indexed = true;
    type = type.substr(0, at);
  }
  // Tested after the index is cut off, so that "#@3" is refused as well as "#".
  if (type.empty()) {
    *error = "no component type after \"#\" in \"" + engine::quote_text(text) + "\"";
    return std::nullopt;
  }
  q.type = type;
  return q;
}

std::optional<MemberPath> parse_member_path(const std::string& text, std::string* error) {
  MemberPath p;
  if (text.rfind("prefs.", 0) == 0) {
    p.is_pref = true;
    // The key is all that follows the prefix, further dots included.
    p.pref_key = text.substr(6);
    if (p.pref_key.empty()) {
      *error = "no key after \"prefs.\"";
      return std::nullopt;
    }
    return p;
  }
  size_t hash = text.find('#');
  // The dot is looked for from the "#" on, so one in an object's name does no harm:
  // "/A.b#tile.filled" gives the member "filled". The first dot after the "#" ends the type, and
  // later ones belong to the member.
  size_t dot = hash == std::string::npos ? std::string::npos : text.find('.', hash);
  if (hash == std::string::npos || dot == std::string::npos || dot + 1 >= text.size()) {
    *error =
        "expected \"/Object#type.member\", \"#type.member\" or \"prefs.key\", got \"" + engine::quote_text(text) + "\"";
    return std::nullopt;
  }
  auto query = parse_component_query(text.substr(0, dot), error);
  if (!query) return std::nullopt;
  p.query = *query;
  p.member = text.substr(dot + 1);
  return p;
}

std::vector<engine::Component*> find_components(engine::World& world, const ComponentQuery& query) {
  std::vector<engine::Component*> candidates;
  if (query.object_path.empty()) {
    // Scene-wide queries see what is in play: the hidden layouts of other levels would only get in the way.
    for (engine::Component* c : world.all_components_in_hierarchy_order()) {
      if (c->object().active_in_hierarchy()) candidates.push_back(c);
    }
  } else if (engine::GameObject* object = world.find_path(query.object_path)) {
    // An object named by its path is taken even when it is inactive, unlike in a scene-wide query.
    for (const auto& c : object->components()) candidates.push_back(c.get());
  }
  std::vector<engine::Component*> out;
  for (engine::Component* c : candidates) {
    // The type name must match exactly, and an empty type lets every candidate through.
    if (query.type.empty() || query.type == c->type_name()) out.push_back(c);
  }
  return out;
}

engine::Component* find_component(engine::World& world, const ComponentQuery& query, std::string* error) {
  // Checked apart from the search so that the message can tell a missing object from a missing
  // component.
  if (!query.object_path.empty() && !world.find_path(query.object_path)) {
    *error = "no object " + engine::quote_text(query.object_path);
    return nullptr;
  }
  auto found = find_components(world, query);
  // The index counts from 0, and a query without "@" keeps 0, the first match. With 3 found, "@2"
  // is the last and "@3" is refused.
  if (static_cast<size_t>(query.index) >= found.size()) {
    *error = "no component " + engine::quote_text(query.object_path + "#" + query.type) +
             (query.indexed ? "@" + std::to_string(query.index) : "") + " (" + std::to_string(found.size()) + " found)";
    return nullptr;
  }
  return found[static_cast<size_t>(query.index)];
}

engine::GameObject* find_object(engine::World& world, const std::string& text, std::string* error) {
  auto query = parse_component_query(text, error);
  if (!query) return nullptr;
  // Without a type the text names the object itself, which then needs no component at all.
  if (query->type.empty()) {
    engine::GameObject* object = world.find_path(query->object_path);
    if (!object) *error = "no object " + engine::quote_text(query->object_path);
    return object;
  }
  engine::Component* component = find_component(world, *query, error);
  return component ? &component->object() : nullptr;
}

// The component stays set when only the member is missing, so a caller must look at field and op
// to know whether the member was found. A component without a reflected type has neither.
MemberTarget find_member(engine::World& world, const MemberPath& path, std::string* error) {
  MemberTarget t;
  t.component = find_component(world, path.query, error);
  if (!t.component) return t;
  if (t.component->type()) {
    t.field = t.component->type()->field(path.member);
    t.op = t.component->type()->op(path.member);
  }
  if (!t.field && !t.op)
    *error = std::string(t.component->type_name()) + " has no member \"" + engine::quote_text(path.member) + "\"";
  return t;
}

}  // namespace driver
