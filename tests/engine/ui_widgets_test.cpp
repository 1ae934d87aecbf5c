/*
 * Drives scroll views, layouts, input fields and sliders the way a frame would and reads back what
 * they hold. The fixtures build on each other: WidgetScene supplies a world, a canvas and a call
 * counter, and ScrollList and FieldScene add a widget whose binding pings that counter. Pointer
 * tests queue an event and then step the world, while typed text and keys go straight to the UI
 * system's input. The text limit and slider tests need no canvas and call the component directly.
 */
#include <gtest/gtest.h>

#include "engine/input/pointer_gestures.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// Members are built in order, types, world, canvas, and before those of a derived fixture, whose
// initialisers use them. The counter is made only in SetUp, once its type is registered, so a
// derived SetUp must call this one before it binds target.
struct WidgetScene : ::testing::Test {
  TypeRegistry types;
  World world{1, types};
  Canvas& canvas = add_canvas(world);
  CallCounter* target = nullptr;
  void SetUp() override {
    CallCounter::register_type(types);
    target = &world.create("Counter").add_component<CallCounter>();
  }
  UiInput& events() { return world.service<UiSystem>().input(); }
};

// A list of 400 units behind a 100-unit viewport at the screen centre, with a button on it.
struct ScrollList : WidgetScene {
  RectTransform& viewport = add_rect(world, canvas.object(), "Viewport", {0, 0}, {200, 100});
  RectTransform& content = add_rect(world, viewport.object(), "Content", {0, 0}, {200, 400});
  // Once SetUp anchors it to the content's top, the row covers the first 100 units, just what the
  // viewport shows before scrolling. A press at the screen centre therefore lands on the button.
  RectTransform& row = add_rect(world, content.object(), "Row", {0, -50}, {200, 100});
  ScrollView& view = viewport.object().add_component<ScrollView>();
  Button& button = row.object().add_component<Button>();
  void SetUp() override {
    WidgetScene::SetUp();
    content.anchor_min = content.anchor_max = content.pivot = {0.5f, 1};
    row.anchor_min = row.anchor_max = {0.5f, 1};
    view.viewport = &viewport;
    view.content = &content;
    button.onclick.push_back({target, "ping", 0});
  }
};

TEST_F(ScrollList, DraggingScrollsAndClicksNothing) {
  const Vec2 start{360, 640};
  pointer_down(world, start);
  world.step();
  // The first move is shorter than the wobble that still counts as a click. The final position
  // reflects all 150 pixels, so the distance covered before the drag is recognised is not lost.
  for (float dy : {4.0f, 60.0f, 150.0f}) {
    pointer_move(world, start + Vec2{0, dy});
    world.step();
  }
  pointer_up(world, start + Vec2{0, 150});
  world.step();
  EXPECT_EQ(target->calls, 0);
  // Dragging up 150 pixels over 300 of slack scrolls halfway down.
  EXPECT_NEAR(view.normalized_position, 0.5f, 1e-4);
}

TEST_F(ScrollList, AShortWobbleIsStillAClick) {
  const Vec2 start{360, 640};
  pointer_down(world, start);
  world.step();
  pointer_move(world, start + Vec2{3, 5});
  world.step();
  pointer_up(world, start + Vec2{3, 5});
  world.step();
  EXPECT_EQ(target->calls, 1);
  EXPECT_NEAR(view.normalized_position, 1, 1e-6);
}

TEST_F(WidgetScene, AVerticalLayoutStacksRowsInSiblingOrder) {
  RectTransform& list = add_rect(world, canvas.object(), "List", {0, 0}, {300, 0});
  VerticalLayout& stack = list.object().add_component<VerticalLayout>();
  stack.spacing = 10;
  stack.padding_top = 5;
  stack.fit_height = true;
  RectTransform* rows[3];
  const char* names[3] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) rows[i] = &add_rect(world, list.object(), names[i], {0, 0}, {300, 50});
  rows[2]->anchor_min = {0, 0};  // stretched rows keep their height
  rows[2]->anchor_max = {1, 1};
  rows[2]->size_delta = {0, 50};
  world.step();
  EXPECT_NEAR(list.size().y, 5 + 50 + 10 + 50 + 10 + 50, 1e-4);
  // Taken once and used again after the reorder, since the total height stays 175. The first row
  // ends 5 + 50 below the top, the last one 5 + 50 + 10 + 50 + 10 + 50 below it.
  float top = list.screen_rect().y + list.screen_rect().height;
  EXPECT_NEAR(rows[0]->screen_rect().y, top - 55, 1e-3);
  EXPECT_NEAR(rows[2]->screen_rect().y, top - 175, 1e-3);
  EXPECT_NEAR(rows[2]->screen_rect().height, 50, 1e-3);
  rows[2]->object().set_sibling_index(0);
  world.step();
  EXPECT_NEAR(rows[2]->screen_rect().y, top - 55, 1e-3);
  EXPECT_NEAR(rows[1]->screen_rect().y, top - 175, 1e-3);
}

struct FieldScene : WidgetScene {
  RectTransform& rect = add_rect(world, canvas.object(), "Name", {0, 300}, {400, 80});
  InputField& field = rect.object().add_component<InputField>();
  void SetUp() override {
    WidgetScene::SetUp();
    field.on_end_edit.push_back({target, "ping", 0});
  }
};

TEST_F(FieldScene, APressFocusesAndReturnEndsTheEdit) {
  press(world, rect.object());
  ASSERT_TRUE(field.focused());
  EXPECT_EQ(events().focused_field(), &field);
  events().text("Ann");
  EXPECT_FALSE(events().key("Space"));  // typing, not a button press
  events().text(" B");
  // "Ann B" loses only its last letter; the space before it stays.
  EXPECT_TRUE(events().key("Backspace"));
  EXPECT_EQ(field.text, "Ann ");
  EXPECT_EQ(target->calls, 0);
  EXPECT_TRUE(events().key("Return"));
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(target->calls, 1);
  events().text("ignored");
  EXPECT_EQ(field.text, "Ann ");
}

TEST_F(FieldScene, APressElsewhereEndsTheEdit) {
  press(world, rect.object());
  events().text("Zoe");
  // Well outside the field, which spans 160 to 560 across and 900 to 980 up. The press alone ends
  // the edit, with no release needed.
  pointer_down(world, {10, 10});
  world.step();
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(target->calls, 1);
  field.interactable = false;
  press(world, rect.object());
  EXPECT_FALSE(field.focused());
}

// A limit of 0 means none, and a limit counts characters, not bytes: 3 keeps four bytes of the
// "J\xc3\xbcrgen" case. In the broken case \xc3 is dropped for want of a continuation byte while
// the "(" after it stays, the lone \x80 goes, and so does the unfinished \xe2\x82 at the end.
TEST(InputField, TypingKeepsTextWholeAndWithinTheLimit) {
  struct Case {
    const char* name;
    std::string typed;
    int limit;
    int backspaces;
    std::string wanted;
  } cases[] = {
      {"plain", "Ann", 0, 0, "Ann"},
      {"control characters dropped", "A\nn\tn\x7f", 0, 0, "Ann"},
      {"limit in characters", "J\xc3\xbcrgen", 3, 0, "J\xc3\xbcr"},
      {"backspace removes a whole character", "J\xc3\xbc", 0, 1, "J"},
      {"four-byte character", "a\xf0\x9f\x98\x80", 0, 1, "a"},
      {"broken sequences dropped", "a\xc3(\x80z\xe2\x82", 0, 0, "a(z"},
      {"backspace on empty", "", 0, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    InputField& field = world.create("f").add_component<InputField>();
    field.character_limit = c.limit;
    field.type(c.typed);
    for (int i = 0; i < c.backspaces; ++i) field.backspace();
    EXPECT_EQ(field.text, c.wanted);
  }
}

// The normalised value is the share of the range, 60 of 0 to 80 giving 0.75, held within 0 to 1
// even when the value field was written out of bounds. An empty range such as 5 to 5 gives 0
// instead of dividing by zero.
TEST(Slider, ValueBetweenItsBounds) {
  World world;
  Slider& slider = world.create("s").add_component<Slider>();
  struct Case {
    float min, max, value, normalized;
  } cases[] = {{0, 1, 0.25f, 0.25f}, {0, 80, 60, 0.75f}, {0, 1, 3, 1}, {0, 1, -1, 0}, {5, 5, 5, 0}};
  for (const Case& c : cases) {
    slider.min_value = c.min;
    slider.max_value = c.max;
    slider.value = c.value;
    EXPECT_NEAR(slider.normalized_value(), c.normalized, 1e-6);
  }
  slider.min_value = 0;
  slider.max_value = 1;
  slider.set_value(2);
  EXPECT_EQ(slider.value, 1);
  // NaN equals nothing, itself included, so the check below would fail if it were stored.
  slider.set_value(std::nanf(""));
  EXPECT_EQ(slider.value, 1);
}

}  // namespace
