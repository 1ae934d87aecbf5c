/*
 * Converts a material to and from a flat JSON object of integers.
 */
#include "engine/draw/material.h"

#include <nlohmann/json.hpp>

namespace engine {

void FieldTraits<Material>::to_json(const Material& m, Json& out) {
  out = Json::object();
  for (const auto& [name, value] : m.ints) out[name] = value;
}

void FieldTraits<Material>::from_json(Material& out, const Json& j, RefReader& refs) {
  if (!j.is_object()) throw DataError("expected {\"property\": number}, got " + detail::describe_json(j));
  // Filled apart and moved over at the end, so a bad property leaves `out` as it was.
  Material read;
  for (const auto& [name, value] : j.items()) {
    int v = 0;
    try {
      FieldTraits<int>::from_json(v, value, refs);
    } catch (const DataError& e) {
      // Puts the property's name in front, since the inner reader is given only the value.
      throw DataError(name + ": " + e.what());
    }
    read.ints[name] = v;
  }
  out = std::move(read);
}

}  // namespace engine
