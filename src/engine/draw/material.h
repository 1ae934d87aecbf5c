#pragma once
// How a UI image is drawn, as named integer properties ("_StencilComp"). The drawing reads the
// stencil comparison: kStencilNotEqual draws an image only outside its enclosing mask.
#include <map>
#include <string>

#include "engine/core/field_traits.h"

namespace engine {

inline constexpr int kStencilEqual = 3;
inline constexpr int kStencilNotEqual = 6;
inline constexpr const char* kStencilComparison = "_StencilComp";

struct Material {
  std::map<std::string, int> ints;

  bool has_int(const std::string& name) const { return ints.count(name) != 0; }
  int get_int(const std::string& name, int fallback = 0) const {
    auto it = ints.find(name);
    return it == ints.end() ? fallback : it->second;
  }
  void set_int(const std::string& name, int value) { ints[name] = value; }
  bool operator==(const Material&) const = default;
};

// Written as {"_StencilComp": 6}.
template <>
struct FieldTraits<Material> : PlainCopy<Material> {
  static const char* kind() { return "material"; }
  static void to_json(const Material& m, Json& out);
  static void from_json(Material& out, const Json& j, RefReader& refs);
};

}  // namespace engine
