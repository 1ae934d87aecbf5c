#pragma once
// The templates a scene or template file uses, found before any of its objects is built, so that the
// loader can build them first, innermost first, without recursing.
#include <string>
#include <vector>

#include "engine/core/field_traits.h"

namespace engine {

class TypeRegistry;

struct TemplateUse {
  std::string file;   // "templates/enemy.json"
  std::string where;  // "/Enemy/Body", or "/Enemy #enemy.projectile" for a field
};

// "templates/enemy.json" of "$templates/enemy.json".
std::string template_file(const std::string& reference);

// Every instance and every value of a field that holds templates, in the order of the file. What is not
// well formed is passed over: building the objects says what is wrong with it.
std::vector<TemplateUse> template_uses(const Json& document, const TypeRegistry& types);

}  // namespace engine
