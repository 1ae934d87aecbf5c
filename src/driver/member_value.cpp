/*
 * Reads the value a member path names. The text is parsed first, then either the preference store
 * answers or the world is searched for a component's field.
 */
#include "driver/member_value.h"

#include "driver/member_path.h"
#include "driver/pref_values.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/store/preference_store.h"

namespace driver {

std::optional<nlohmann::json> read_member(engine::World& world, const std::string& text, std::string* error) {
  std::optional<MemberPath> path = parse_member_path(text, error);
  if (!path) return std::nullopt;
  if (path->is_pref) return read_pref(engine::prefs(), path->pref_key);
  MemberTarget target = find_member(world, *path, error);
  // A target without a field can still hold an operation, which gets its own message here.
  if (!target.field) {
    if (target.op) *error = path->member + " is an operation, not a field";
    return std::nullopt;
  }
  return target.field->read(*target.component);
}

}  // namespace driver
