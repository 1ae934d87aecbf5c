#pragma once
// References between scene objects as written in scene files and scripts:
//   "@/Root/Child"   from the scene root     "@./Child", "@../Sibling"   from the referring object
//   "@0"             a child by index         "#type" appended            a component on the object
#include <optional>
#include <string>

namespace engine {

class Component;
class GameObject;
class World;

struct ObjectReference {
  std::string path;            // without "@" and "#type"
  std::string component_type;  // empty for an object
};

// Splits "@/Battle#starter"; nullopt if the text is not a reference.
std::optional<ObjectReference> parse_reference(const std::string& text);

// An override's key, "Marker#Shape.color": a path from the instance (empty for itself), a type, a field.
struct OverrideKey {
  std::string path;
  std::string type;
  std::string field;
};

// nullopt if the key does not read "path#type.field".
std::optional<OverrideKey> parse_override_key(const std::string& key);

// Follows `path` from `from` (ignored for absolute paths). `root_scope`, when given, is the object
// that an absolute path's first name must match (a template's root); otherwise the scene roots.
GameObject* follow_path(World& world, const std::string& path, GameObject* from, GameObject* root_scope = nullptr);

// The first component on `object` registered as `type_name`.
Component* component_named(const GameObject& object, const std::string& type_name);

}  // namespace engine
