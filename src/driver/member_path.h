#pragma once
// Where a script action points:
//   "prefs.gem"                       a preference key
//   "/Battle#starter.basehp"          a member of the first starter on /Battle
//   "#tile.filled", "#tile@3.filled"  a member of the first (or k-th) tile on an active object
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
class World;
struct FieldInfo;
struct OpInfo;
}  // namespace engine

namespace driver {

struct ComponentQuery {
  std::string object_path;  // empty: the whole scene
  std::string type;         // empty: every component on the object (dumps only)
  int index = 0;            // the k-th match
  bool indexed = false;     // "@k" was written
};

struct MemberPath {
  bool is_pref = false;
  std::string pref_key;
  ComponentQuery query;
  std::string member;
};

// The component a member path names and its field or operation of that name.
struct MemberTarget {
  engine::Component* component = nullptr;
  const engine::FieldInfo* field = nullptr;
  const engine::OpInfo* op = nullptr;
};

std::optional<MemberPath> parse_member_path(const std::string& text, std::string* error);
// "/Battle", "#tile", "/Battle#starter": the components a dump lists.
std::optional<ComponentQuery> parse_component_query(const std::string& text, std::string* error);

// The components a query names, in hierarchy order.
std::vector<engine::Component*> find_components(engine::World& world, const ComponentQuery& query);
// The one component a member path names, or null with `*error` saying what was not found.
engine::Component* find_component(engine::World& world, const ComponentQuery& query, std::string* error);
// The object a script points at: "/Root/Child" itself, or the object of the component "#tile@3" names.
// Null with `*error` saying what was not found.
engine::GameObject* find_object(engine::World& world, const std::string& text, std::string* error);
// The member of a component path (not a preference); with neither a field nor an operation, `*error`
// says what was not found.
MemberTarget find_member(engine::World& world, const MemberPath& path, std::string* error);

}  // namespace driver
