/*
 * Loads widgets from scene JSON held in the tests and follows them into use: rectangles land on
 * the screen, and a press or a key reaches the method its binding names. The fixture registers the
 * component types, then a SceneLoader turns the text into objects in its world, where the tests
 * look them up by path. Broken data has to come back as a DataError that gives both the reason and
 * the file name. The last test builds its button in code, to see where a copy's binding points.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/scene_loader.h"
#include "engine/draw/shape.h"
#include "engine/engine_types.h"
#include "engine/input/pointer_gestures.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// The registry is declared before the world built on it, so it also outlives it. SetUp has to add
// the types before a load, which finds them by names such as "TestCallCounter".
struct UiSceneFiles : ::testing::Test {
  TypeRegistry types;
  World world{1, types};
  void SetUp() override {
    register_engine_types(types);
    CallCounter::register_type(types);
  }
  std::vector<GameObject*> load(const std::string& text) {
    SceneLoader loader(world, AssetReader("/nonexistent"));
    return loader.load_scene_text(text, "scenes/ui.json");
  }
  // The Counter object gives the bindings a target that exists, leaving the passed component as
  // the only fault. Without a DataError the result is "(loaded)", which holds none of the wanted
  // messages, so a case wrongly accepted fails its check.
  std::string error_of(const std::string& components) {
    try {
      load(R"({"objects": [{"name": "Counter", "components": [{"type": "TestCallCounter"}]},
                           {"name": "A", "components": [)" +
           components + "]}]}");
    } catch (const DataError& e) {
      return e.what();
    }
    return "(loaded)";
  }
};

TEST_F(UiSceneFiles, WidgetsReadFromSceneDataWork) {
  load(R"({"objects": [
    {"name": "Counter", "components": [{"type": "TestCallCounter"}]},
    {"name": "Canvas", "components": [{"type": "Canvas", "sort_order": 2}], "children": [
      {"name": "Fight", "components": [
        {"type": "RectTransform", "anchor_min": [1, 0], "anchor_max": [1, 0], "pivot": [1, 0],
         "anchored_position": [-20, 20], "size_delta": [160, 80]},
        {"type": "Image", "shape": "rounded", "color": "#F2C14E", "material": {"_StencilComp": 6}},
        {"type": "Button", "key": "F", "onclick": [{"target": "@/Counter#TestCallCounter", "op": "add", "arg": 3}]}]},
      {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Wave 1", "align": "left"}]}]},
    {"name": "Cell", "components": [{"type": "Shape", "kind": "hex", "radius": 0.75}]}]})");
  GameObject& fight = *world.find_path("/Canvas/Fight");
  CallCounter& counter = *world.find_path("/Counter")->get<CallCounter>();
  // Anchor and pivot are the canvas' bottom right: 720 - 20 puts the right edge at 700, and 700 -
  // 160 the left one at 540.
  expect_rect(fight.get<RectTransform>()->screen_rect(), {540, 20, 160, 80});
  EXPECT_EQ(fight.get<Image>()->shape, ImageShape::Rounded);
  EXPECT_EQ(fight.get<Image>()->material.get_int("_StencilComp"), kStencilNotEqual);
  EXPECT_EQ(world.find_path("/Canvas/Label")->get<Text>()->align, TextAlign::Left);
  EXPECT_EQ(world.find_path("/Cell")->get<Shape>()->kind, Shape::Kind::Hex);
  EXPECT_TRUE(press(world, fight));
  EXPECT_EQ(counter.calls, 1);
  EXPECT_EQ(counter.last_arg, 3);
  EXPECT_TRUE(click_button_for_key(world, "F"));
  EXPECT_EQ(counter.calls, 2);
  // Written back as read.
  const FieldInfo* onclick = fight.get<Button>()->type()->field("onclick");
  EXPECT_EQ(onclick->read(*fight.get<Button>()),
            Json::parse(R"([{"target": "@/Counter#TestCallCounter", "op": "add", "arg": 3}])"));
}

TEST_F(UiSceneFiles, BadWidgetDataIsRefusedWithTheReason) {
  struct Case {
    const char* components;
    const char* message;
  } cases[] = {
      {R"({"type": "Image", "shape": "star"})", "expected one of rect, rounded, circle, hex"},
      {R"({"type": "Text", "align": 1})", "expected one of left, center, right"},
      {R"({"type": "Image", "material": {"_StencilComp": "six"}})", "_StencilComp"},
      {R"({"type": "Image", "material": [6]})", "expected {\"property\": number}"},
      {R"({"type": "Button", "onclick": [{"target": "@/Counter#TestCallCounter"}]})", "needs \"target\" and \"op\""},
      {R"({"type": "Button", "onclick": [{"target": "@/Counter#TestCallCounter", "op": "add", "args": 1}]})",
       "unknown binding member \"args\""},
      {R"({"type": "Button", "onclick": [{"target": "@/Nowhere#TestCallCounter", "op": "add"}]})", "Nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components);
    std::string error = error_of(c.components);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_NE(error.find("scenes/ui.json"), std::string::npos) << error;
  }
}

TEST_F(UiSceneFiles, ACopiedButtonCallsItsOwnCopy) {
  GameObject& original = world.create_template("Card");
  CallCounter& own = original.add_component<CallCounter>();
  Button& button = original.add_component<Button>();
  // The target sits on the button's own object, so the copy's binding has to point at the copied
  // counter. Were it still the original's, own.calls would be 1 and the copy's last_arg would stay
  // -1.
  button.onclick.push_back({&own, "add", 5});
  GameObject* copy = world.instantiate(original, {}, {}, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->get<Button>()->click());
  EXPECT_EQ(copy->get<CallCounter>()->last_arg, 5);
  EXPECT_EQ(own.calls, 0);
}

}  // namespace
