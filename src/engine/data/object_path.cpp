/*
 * Cuts the textual references of scene files into parts and walks the object tree along them. The
 * two parse functions only split strings and look nothing up. follow_path takes a path one segment
 * at a time through step, and component_named serves the type part. Failure is a value: nullopt
 * for text that does not parse, null for a path that leads nowhere.
 */
#include "engine/data/object_path.h"

#include <cctype>

#include "engine/core/world.h"

namespace engine {

std::optional<ObjectReference> parse_reference(const std::string& text) {
  if (text.size() < 2 || text[0] != '@') return std::nullopt;
  ObjectReference ref;
  size_t hash = text.find('#');
  // In "@/Battle#starter" the hash is at 8, so 7 characters from position 1 give "/Battle".
  ref.path = text.substr(1, hash == std::string::npos ? std::string::npos : hash - 1);
  if (hash != std::string::npos) {
    ref.component_type = text.substr(hash + 1);
    if (ref.component_type.empty()) return std::nullopt;
  }
  if (ref.path.empty()) return std::nullopt;
  return ref;
}

std::optional<OverrideKey> parse_override_key(const std::string& key) {
  size_t hash = key.find('#');
  if (hash == std::string::npos) return std::nullopt;
  // Sought from the hash on, so dots in the path stay there, and the first dot after it ends the
  // type: "A.b#T.x.y" gives "A.b", "T" and "x.y".
  size_t dot = key.find('.', hash);
  if (dot == std::string::npos) return std::nullopt;
  return OverrideKey{key.substr(0, hash), key.substr(hash + 1, dot - hash - 1), key.substr(dot + 1)};
}

namespace {

bool all_digits(const std::string& s) {
  // Nine digits always fit an int, so std::stoi in step cannot throw; a longer run is taken as a
  // name.
  if (s.empty() || s.size() > 9) return false;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

GameObject* child_named(const GameObject& parent, const std::string& name) {
  for (int i = 0; i < parent.child_count(); ++i) {
    GameObject* c = parent.child(i);
    if (c && c->name == name) return c;
  }
  return nullptr;
}

GameObject* step(GameObject* at, const std::string& segment) {
  if (!at) return nullptr;
  // Staying put on an empty segment makes "a//b" read as "a/b".
  if (segment.empty() || segment == ".") return at;
  if (segment == "..") return at->parent();
  // Digits are an index before they are a name, so a child named "7" is not found by that name
  // here.
  if (all_digits(segment)) return at->child(std::stoi(segment));
  return child_named(*at, segment);
}

}  // namespace

GameObject* follow_path(World& world, const std::string& path, GameObject* from, GameObject* root_scope) {
  size_t pos = 0;
  GameObject* at = from;
  if (!path.empty() && path[0] == '/') {
    size_t slash = path.find('/', 1);
    std::string first = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    if (root_scope) {
      at = root_scope->name == first ? root_scope : nullptr;
    } else {
      at = world.find_path("/" + first);
    }
    if (slash == std::string::npos) return at;
    pos = slash + 1;
  }
  // After a trailing slash `pos` equals the size; substr then yields an empty segment and the walk
  // stays where it is.
  while (at && pos <= path.size()) {
    size_t slash = path.find('/', pos);
    at = step(at, path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos));
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  return at;
}

Component* component_named(const GameObject& object, const std::string& type_name) {
  for (const auto& c : object.components()) {
    if (type_name == c->type_name()) return c.get();
  }
  return nullptr;
}

}  // namespace engine
