/*
 * Reads, writes, checks and runs the bindings that connect UI controls to operations on
 * components. check_bindings walks object trees and throws at the first binding its target cannot
 * carry out, whereas running a list passes over such bindings. Both look the operation up by name
 * in the target's reflected type.
 */
#include "engine/ui/binding.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace engine {

void FieldTraits<UiBinding>::to_json(const UiBinding& b, Json& out) {
  Json target;
  FieldTraits<Ref<Component>>::to_json(b.target, target);
  out = Json{{"target", target}, {"op", b.op}, {"arg", b.arg}};
}

void FieldTraits<UiBinding>::from_json(UiBinding& out, const Json& j, RefReader& refs) {
  if (!j.is_object()) throw DataError("expected {\"target\", \"op\", \"arg\"}, got " + detail::describe_json(j));
  for (const auto& [key, value] : j.items()) {
    // Unknown members are refused so that a misspelt "arg" raises an error instead of being passed
    // over.
    if (key != "target" && key != "op" && key != "arg") throw DataError("unknown binding member \"" + key + "\"");
  }
  if (!j.contains("target") || !j.contains("op")) throw DataError("a binding needs \"target\" and \"op\"");
  FieldTraits<Ref<Component>>::from_json(out.target, j["target"], refs);
  FieldTraits<std::string>::from_json(out.op, j["op"], refs);
  // Without "arg", out.arg keeps the value it came in with, which is 0 for a fresh UiBinding.
  if (j.contains("arg")) FieldTraits<int>::from_json(out.arg, j["arg"], refs);
}

bool call_binding(const UiBinding& binding) {
  Component* target = binding.target.get();
  if (!target) return false;
  // The type's own operations are tried first, so a reflected "set_active" takes precedence over
  // the built-in one below.
  if (const OpInfo* op = target->type() ? target->type()->op(binding.op) : nullptr) {
    op->call(*target, binding.arg);
    return true;
  }
  if (binding.op == "set_active") {
    target->object().set_active(binding.arg != 0);
    return true;
  }
  return false;
}

namespace {

void check_list(const GameObject& object, const char* field, const std::vector<UiBinding>& bindings) {
  for (size_t i = 0; i < bindings.size(); ++i) {
    const UiBinding& b = bindings[i];
    const Component* target = b.target.get();
    // An empty target passes the check, just as call_binding skips it at run time. "set_active"
    // needs no lookup because it works on any target's object.
    if (!target || b.op == "set_active" || (target->type() && target->type()->op(b.op))) continue;
    // The message leads to the exact entry: the second binding of a button reads as the object's
    // path followed by "#Button.onclick[1]".
    std::string where = object.path() + " " + field;
    where += "[" + std::to_string(i) + "]";
    throw DataError(where + ": " + target->type_name() + " has no operation \"" + b.op + "\"");
  }
}

// Goes depth first through the object and its children, looking at both kinds of control that hold
// bindings.
void check_tree(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (auto* button = dynamic_cast<const Button*>(c.get())) check_list(object, "#Button.onclick", button->onclick);
    if (auto* field = dynamic_cast<const InputField*>(c.get()))
      check_list(object, "#InputField.on_end_edit", field->on_end_edit);
  }
  for (int i = 0; i < object.child_count(); ++i) {
    if (const GameObject* child = object.child(i)) check_tree(*child);
  }
}

}  // namespace

void check_bindings(World&, const std::vector<GameObject*>& roots) {
  for (const GameObject* root : roots) {
    if (root) check_tree(*root);
  }
}

void call_bindings(const std::vector<UiBinding>& bindings) {
  // A call may change the list (a binding that rebinds its own button): walk a copy.
  std::vector<UiBinding> calls = bindings;
  for (const UiBinding& binding : calls) call_binding(binding);
}

}  // namespace engine
