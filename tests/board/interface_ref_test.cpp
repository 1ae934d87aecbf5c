// Fields that name a higher layer's component by the interface it implements: a scene binds only a
// component that implements it, a template copy keeps the binding inside the copy, and a dump names it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "support/types.h"

using battle::starter;
using battle::wavegen;
using board::itemui;
using board::mover;

namespace board_test {
namespace {

// Loads a small scene whose two references are filled in per case, then checks which component
// each interface field ends up pointing at. STARTER and WAVEGEN are placeholders in capitals,
// which keeps them apart from the type and object names beside them. The last test leaves the
// loader out and builds a template by hand, to see what copying does to the same fields.
const char* const kScene = R"({"objects": [
  {"name": "Battle", "components": [{"type": "starter"}, {"type": "tutactivate"}, {"type": "mover", "starter": "STARTER"}],
   "children": [{"name": "WaveGen", "components": [{"type": "wavegen"}]}]},
  {"name": "Piece", "components": [{"type": "itemui", "wavegen": "WAVEGEN"}]}]})";

// Replaces the first occurrence only. The key has to be in the text, as std::string::replace
// throws std::out_of_range when find() gives npos.
std::string with(std::string text, const std::string& key, const std::string& value) {
  text.replace(text.find(key), key.size(), value);
  return text;
}

class InterfaceRefTest : public ::testing::Test {
 protected:
  // The scene names its components by type string, so the types must be registered before any
  // load.
  InterfaceRefTest() { test_support::register_types(); }

  // The load's error message, or "" when it loads.
  std::string load(const std::string& starter, const std::string& generator) {
    std::string text = with(with(kScene, "STARTER", starter), "WAVEGEN", generator);
    try {
      engine::SceneLoader(world, engine::AssetReader(".")).load_scene_text(text, "scenes/hosts.json");
    } catch (const engine::DataError& e) {
      return e.what();
    }
    return "";
  }
  // Looks at root objects only, so WaveGen has to be reached as a child of Battle.
  engine::GameObject& find(const char* name) const {
    for (engine::GameObject* root : world.roots()) {
      if (root->name == name) return *root;
    }
    throw std::runtime_error(std::string("no root ") + name);
  }

  engine::World world{5};
};

TEST_F(InterfaceRefTest, ASceneBindsOnlyAComponentThatImplementsTheInterface) {
  struct Case {
    const char* starter;
    const char* generator;
    const char* error;
  } cases[] = {
      {"@/Battle#starter", "@/Battle/WaveGen#wavegen", ""},
      {"@/Battle", "@/Battle/WaveGen", ""},
      {"@/Battle#tutactivate", "@/Battle/WaveGen#wavegen",
       "scenes/hosts.json: /Battle #mover.starter: \"@/Battle#tutactivate\": no component of the wanted type there"},
      {"@/Battle#starter", "@/Battle#starter",
       "scenes/hosts.json: /Piece #itemui.wavegen: \"@/Battle#starter\": no component of the wanted type there"},
  };
  // Without a "#" part the wanted interface alone picks the component, so "@/Battle" finds the
  // starter among three components. Naming one that does not implement the interface is an error,
  // even though it exists.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.starter) + " " + c.generator);
    EXPECT_EQ(load(c.starter, c.generator), c.error);
    // Clears the world between cases, so the next load does not meet a second Battle or Piece.
    world.unload_scene();
  }
}

TEST_F(InterfaceRefTest, ABoundFieldReachesTheImplementationAndDumpsAsAReference) {
  ASSERT_EQ(load("@/Battle#starter", "@/Battle/WaveGen#wavegen"), "");
  engine::GameObject& battle = find("Battle");
  mover& controller = *battle.get<mover>();
  itemui& piece = *find("Piece").get<itemui>();
  EXPECT_EQ(controller.starter.get(), battle.get<starter>());
  EXPECT_EQ(piece.wavegen.get(), battle.child(0)->get<wavegen>());
  const engine::TypeInfo* type = engine::TypeRegistry::global().find("mover");
  EXPECT_EQ(type->field("starter")->kind, "component ref");
  // The dump has the same form of reference that the scene used, object path and then component
  // type.
  EXPECT_EQ(type->field("starter")->read(controller), "@/Battle#starter");
}

TEST_F(InterfaceRefTest, ATemplateCopyBindsItsOwnHostAndKeepsOneOutside) {
  engine::GameObject& outside = world.create("WaveGen");
  auto& generator = outside.add_component<wavegen>();
  engine::GameObject& original = world.create_template("Battle");
  auto& host = original.add_component<starter>();
  auto& controller = original.add_component<mover>();
  controller.starter = &host;
  auto& piece = original.add_component<itemui>();
  piece.wavegen = &generator;
  engine::GameObject* copy = world.instantiate({&original, "Battle"}, {}, {}, nullptr);
  // The host lies inside the template, so the copy's field must move to the copy's own starter;
  // the generator lies outside and is shared by both.
  EXPECT_EQ(copy->get<mover>()->starter.get(), copy->get<starter>());
  EXPECT_EQ(copy->get<itemui>()->wavegen.get(), &generator);
}

}  // namespace
}  // namespace board_test
