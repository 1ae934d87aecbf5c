/*
 * Walks a parsed document with a stack of its own instead of recursion, so deep nesting does not
 * deepen the call stack. template_uses makes one UseFinder per document. Its loop pops an object,
 * records the object's own template, then those in its component fields and overrides, and pushes
 * the objects below it. Fields are looked up in the type registry, so a type must be registered
 * before its templates can be found.
 */
#include "engine/data/template_uses.h"

#include <nlohmann/json.hpp>

#include "engine/core/reflection.h"
#include "engine/data/object_path.h"

namespace engine {

namespace {

// A substring test, so a kind with more text around the word counts as well.
bool holds_templates(const FieldInfo& field) { return field.kind.find("template") != std::string::npos; }

class UseFinder {
 public:
  explicit UseFinder(const TypeRegistry& types) : types_(types) {}

  std::vector<TemplateUse> find(const Json& document) {
    std::vector<Step> left{{&document, ""}};
    while (!left.empty()) {
      // Moved out before the pop, because visit pushes onto the same vector and may reallocate it.
      Step step = std::move(left.back());
      left.pop_back();
      visit(*step.object, step.parent_where, left);
    }
    // Hands over the collected uses and leaves the member empty, so a finder serves one document.
    return std::move(uses_);
  }

 private:
  // Points into the caller's document, which must stay alive and unchanged during the walk.
  struct Step {
    const Json* object;
    std::string parent_where;
  };

  void visit(const Json& j, const std::string& parent_where, std::vector<Step>& left) {
    // An object without a string name ends its branch: nothing below it is visited.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return;
    const std::string where = parent_where + "/" + j["name"].get<std::string>();
    if (j.contains("template") && j["template"].is_string())
      uses_.push_back({template_file(j["template"].get<std::string>()), where});
    if (j.contains("components") && j["components"].is_array()) {
      for (const Json& entry : j["components"]) components_of(entry, where);
    }
    if (j.contains("set") && j["set"].is_object()) overrides_of(j["set"], where);
    // Pushed last to first, so that the file's order is kept.
    if (j.contains("add") && j["add"].is_object()) {
      const Json& add = j["add"];
      // The key extends the path: under "/Enemy", the objects listed at "Body" get the parent path
      // "/Enemy/Body".
      for (auto it = add.rbegin(); it != add.rend(); ++it) push_objects(it.value(), where + "/" + it.key(), left);
    }
    if (j.contains("children")) push_objects(j["children"], where, left);
  }

  static void push_objects(const Json& list, const std::string& where, std::vector<Step>& left) {
    if (!list.is_array()) return;
    for (auto it = list.rbegin(); it != list.rend(); ++it) left.push_back({&*it, where});
  }

  void components_of(const Json& entry, const std::string& where) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) return;
    const TypeInfo* type = types_.find(entry["type"].get<std::string>());
    // A type the registry does not know is passed over with all its fields.
    if (!type) return;
    for (auto it = entry.begin(); it != entry.end(); ++it) field_of(*type, it.key(), it.value(), where);
  }

  void overrides_of(const Json& set, const std::string& where) {
    for (auto it = set.begin(); it != set.end(); ++it) {
      std::optional<OverrideKey> key = parse_override_key(it.key());
      const TypeInfo* type = key ? types_.find(key->type) : nullptr;
      // The path leads to an object inside the instance: "Body" under "/Enemy" gives
      // "/Enemy/Body". An empty path means the instance itself.
      if (type) field_of(*type, key->field, it.value(), where + (key->path.empty() ? "" : "/" + key->path));
    }
  }

  void field_of(const TypeInfo& type, const std::string& name, const Json& value, const std::string& where) {
    const FieldInfo* field = type.field(name);
    if (!field || !holds_templates(*field)) return;
    const std::string located = where + " #" + type.name + "." + name;
    // The value may be one string or arrays nested to any depth. Elements go on the stack in
    // reverse, so ["a", ["b", "c"]] is recorded as a, b, c.
    std::vector<const Json*> left{&value};
    while (!left.empty()) {
      const Json* v = left.back();
      left.pop_back();
      if (v->is_string()) uses_.push_back({template_file(v->get<std::string>()), located});
      if (!v->is_array()) continue;
      for (auto it = v->rbegin(); it != v->rend(); ++it) left.push_back(&*it);
    }
  }

  const TypeRegistry& types_;
  std::vector<TemplateUse> uses_;
};

}  // namespace

// Takes off one leading "$" at most; a reference without it comes back unchanged.
std::string template_file(const std::string& reference) {
  return !reference.empty() && reference[0] == '$' ? reference.substr(1) : reference;
}

std::vector<TemplateUse> template_uses(const Json& document, const TypeRegistry& types) {
  return UseFinder(types).find(document);
}

}  // namespace engine
