#pragma once
// A UI control's call into the game, set in scene data: {"target": "@/Battle#starter", "op": "fight",
// "arg": 0}. The operation is found by its reflected name; one that takes an int gets `arg`.
// "set_active" on any target shows (arg 1) or hides (arg 0) the target's object.
#include <string>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/core/ref.h"

namespace engine {

struct UiBinding {
  Ref<Component> target;
  std::string op;
  int arg = 0;
};

class GameObject;
class World;

// A scene check: every button and input field below `roots` binds operations its target has.
void check_bindings(World& world, const std::vector<GameObject*>& roots);

// Calls each binding in order; a missing target or an unknown operation is skipped.
void call_bindings(const std::vector<UiBinding>& bindings);
bool call_binding(const UiBinding& binding);

template <>
struct FieldTraits<UiBinding> {
  static const char* kind() { return "binding"; }
  static void to_json(const UiBinding& b, Json& out);
  static void from_json(UiBinding& out, const Json& j, RefReader& refs);
  static void copy(const UiBinding& from, UiBinding& to, const RefRemap& remap) {
    FieldTraits<Ref<Component>>::copy(from.target, to.target, remap);
    to.op = from.op;
    to.arg = from.arg;
  }
};

}  // namespace engine
