/*
 * Loads a small scene whose button names an operation on another object's component, and compares
 * the loader's error text. The operation is spliced into the scene, so one helper serves good and
 * bad names.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/scene_checks.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_types.h"
#include "engine/ui/binding.h"

using namespace engine;

namespace {

struct Target : Component {
  int fights = 0;
  // The name given here, not the method's, is what a binding has to match.
  static void describe(Describe<Target>& d) { d.op("fight", &Target::fight); }
  void fight() { ++fights; }
};

std::string load_error(const std::string& op) {
  TypeRegistry types;
  types.add<Target>("Target");
  register_engine_types(types);
  World world{1, types};
  // Must be added before the load, which runs it.
  world.service<SceneChecks>().add(check_bindings);
  SceneLoader loader(world, AssetReader("."));
  std::string text = R"({"objects": [{"name": "Battle", "components": [{"type": "Target"}]},
    {"name": "Fight", "components": [{"type": "Button", "onclick": [{"target": "@/Battle#Target", "op": ")" +
                     op + R"("}]}]}]})";
  std::string error;
  try {
    loader.load_scene_text(text, "scenes/ui.json");
  } catch (const DataError& e) {
    error = e.what();
  }
  return error;
}

TEST(BindingCheck, AButtonBoundToAnUnknownOperationIsALoadingError) {
  EXPECT_EQ(load_error("fight"), "");
  // Accepted although Target describes only "fight".
  EXPECT_EQ(load_error("set_active"), "");
  EXPECT_EQ(load_error("figth"), "scenes/ui.json: /Fight #Button.onclick[0]: Target has no operation \"figth\"");
}

}  // namespace
