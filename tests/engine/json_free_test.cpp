// Describing a component needs no JSON parser: the reflection and the engine's field kinds know JSON
// only by its declared type, so the many files that describe fields compile without it. This file
// describes a field of each kind and fails to build once one of these headers includes the parser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator_states.h"
#include "engine/anim/clip_json.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/material.h"
#include "engine/draw/shape.h"
#include "engine/ui/binding.h"

#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error "a reflection header includes <nlohmann/json.hpp>: declare against engine/core/json_fwd.h instead"
#endif

namespace {

struct EveryKind : engine::Component {
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  engine::Vec3 at;
  engine::Color tint;
  engine::Shape::Kind shape = engine::Shape::Kind::Hex;
  engine::Template spawn;
  engine::ObjectRef target;
  std::vector<engine::Ref<engine::Shape>> parts;
  std::vector<bool> marks;
  engine::Material material;
  std::vector<engine::UiBinding> bindings;
  engine::AnimatorStates states;
  engine::ClipHandle clip;

  static void describe(engine::Describe<EveryKind>& d) {
    d.field("flag", &EveryKind::flag)
        .field("count", &EveryKind::count)
        .field("speed", &EveryKind::speed, engine::not_negative())
        .field("label", &EveryKind::label)
        .field("at", &EveryKind::at)
        .field("tint", &EveryKind::tint)
        .field("shape", &EveryKind::shape)
        .field("spawn", &EveryKind::spawn)
        .field("target", &EveryKind::target)
        .field("parts", &EveryKind::parts)
        .field("marks", &EveryKind::marks)
        .field("material", &EveryKind::material)
        .field("bindings", &EveryKind::bindings)
        .field("states", &EveryKind::states)
        .field("clip", &EveryKind::clip);
  }
};

TEST(JsonFreeReflection, DescribesAFieldOfEveryKind) {
  engine::TypeRegistry registry;
  const engine::TypeInfo& info = registry.add<EveryKind>("EveryKind");
  std::vector<std::string> kinds;
  for (const engine::FieldInfo& field : info.fields) kinds.push_back(field.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"bool", "bool", "int", "float", "string", "vec3", "color", "name",
                                             "template", "object ref", "list<component ref>", "list<bool>", "material",
                                             "list<binding>", "list<state>", "clip"}));
}

}  // namespace
