/*
 * Feeds pointer events into a world and checks what becomes of them, from the state that Input
 * reports for a frame to the object, button or key binding that answers. Events are queued and
 * take effect at the next step, so tests alternate between the two. The PointerScene fixture
 * supplies a camera, a canvas and builders for boxes and buttons, and counting components record
 * who was reached. Later tests cover button bindings, keys and the helpers that press an object by
 * its place on the screen.
 */
#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer_gestures.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// What Input should report for one frame: held is a lasting state, while pressed and released mark
// the frame in which it changed.
struct PointerState {
  bool held, pressed, released;
};

void expect_state(const Input& input, PointerState wanted) {
  EXPECT_EQ(input.held(), wanted.held);
  EXPECT_EQ(input.pressed_this_frame(), wanted.pressed);
  EXPECT_EQ(input.released_this_frame(), wanted.released);
}

TEST(Input, PressedAndReleasedLastExactlyOneFrame) {
  World world;
  Input& input = world.service<Input>();
  pointer_down(world, {10, 20});
  expect_state(input, {false, false, false});  // events wait for the next frame
  world.step();
  expect_state(input, {true, true, false});
  expect_near(input.position(), {10, 20});
  world.step();
  expect_state(input, {true, false, false});
  pointer_move(world, {30, 40});
  world.step();
  expect_near(input.position(), {30, 40});
  pointer_up(world, {50, 60});
  world.step();
  expect_state(input, {false, false, true});
  world.step();
  expect_state(input, {false, false, false});
  // Letting go does not reset the position; it stays where the pointer was last seen.
  expect_near(input.position(), {50, 60});
}

TEST(Input, ATapBetweenTwoFramesIsBothPressedAndReleased) {
  World world;
  Input& input = world.service<Input>();
  pointer_down(world, {1, 1});
  pointer_up(world, {1, 1});
  world.step();
  // Both events fall into the same step, so the button is already up when the frame is looked at,
  // yet neither edge is lost.
  expect_state(input, {false, true, true});
}

TEST(Input, StrayOrNonFiniteEventsAreHarmless) {
  World world;
  Input& input = world.service<Input>();
  pointer_up(world, {5, 5});  // no press to release
  pointer_down(world, {std::nanf(""), 1});
  world.step();
  expect_state(input, {false, false, false});
  // The stray release counts as no release but still moves the pointer to 5, 5. The press with a
  // NaN coordinate is dropped whole: it neither presses nor moves.
  expect_near(input.position(), {5, 5});
}

// A world object that counts presses on it.
struct PressCounter : Component, PointerDownHandler {
  int presses = 0;
  void on_pointer_down() override { ++presses; }
};

// The battle camera over three stacked boxes at the screen centre, and a canvas.
struct PointerScene : ::testing::Test {
  TypeRegistry types;
  World world{1, types};
  Camera& camera = add_battle_camera(world);
  Canvas& canvas = add_canvas(world);
  Vec2 centre{360, 640};

  // Boxes differ only in height and are thin enough, at 0.2, to be stacked one unit apart without
  // touching. A press at the screen centre runs through the whole stack.
  GameObject& box(const char* name, float height) {
    GameObject& o = world.create(name);
    o.transform().set_local_position({0, height, 0.5f});
    o.add_component<BoxCollider>().size = {1, 0.2f, 1};
    return o;
  }
  void SetUp() override { CallCounter::register_type(types); }
  // The binding passes arg on to the target's add, which lets a test tell from last_arg which
  // button was clicked.
  Button& button_at(Vec2 anchored, CallCounter& target, int arg) {
    RectTransform& rect = add_rect(world, canvas.object(), "Button", anchored, {200, 100});
    Button& button = rect.object().add_component<Button>();
    button.onclick.push_back({&target, "add", arg});
    return button;
  }
  CallCounter& counter() { return world.create("Counter").add_component<CallCounter>(); }
  // Steps after each event, so the press and the release land in separate frames, as in an
  // ordinary tap. A button's click comes with the second step.
  void tap(Vec2 at) {
    pointer_down(world, at);
    world.step();
    pointer_up(world, at);
    world.step();
  }
};

TEST_F(PointerScene, TheNearestWorldObjectWithAHookTakesThePress) {
  GameObject& top = box("top, no hook", 3);
  GameObject& middle = box("middle", 2);
  GameObject& bottom = box("bottom", 1);
  (void)top;
  PressCounter& middle_hook = middle.add_component<PressCounter>();
  PressCounter& bottom_hook = bottom.add_component<PressCounter>();
  // The top box is nearest but has nothing to hear the press, so it does not stop it. The middle
  // one takes it and the bottom one hears nothing.
  tap(centre);
  EXPECT_EQ(middle_hook.presses, 1);
  EXPECT_EQ(bottom_hook.presses, 0);
  tap({10, 10});  // beside every box
  EXPECT_EQ(middle_hook.presses, 1);
  // An inactive box is no longer hit, so the press reaches the one below.
  middle.set_active(false);
  tap(centre);
  EXPECT_EQ(bottom_hook.presses, 1);
}

TEST_F(PointerScene, AHookOnAParentHearsAPressOnItsChildsCollider) {
  GameObject& piece = world.create("piece");
  PressCounter& hook = piece.add_component<PressCounter>();
  GameObject& body = world.create("body", &piece);
  body.add_component<BoxCollider>();
  // The ray meets the child's collider, but the target is the object that carries the hook.
  EXPECT_EQ(world.service<EventSystem>().press_target_at(centre), &piece);
  tap(centre);
  EXPECT_EQ(hook.presses, 1);
}

TEST_F(PointerScene, AButtonOverAWorldObjectTakesThePress) {
  PressCounter& world_hook = box("piece", 0).add_component<PressCounter>();
  CallCounter& target = counter();
  Button& button = button_at({0, 0}, target, 4);
  tap(centre);
  EXPECT_EQ(target.calls, 1);
  EXPECT_EQ(target.last_arg, 4);
  EXPECT_EQ(world_hook.presses, 0);
  // A button that cannot be clicked still covers what lies below it.
  button.interactable = false;
  tap(centre);
  EXPECT_EQ(target.calls, 1);
  EXPECT_EQ(world_hook.presses, 0);
  // Unlike a button that is merely not interactable, an inactive one covers nothing, and the press
  // reaches the world again.
  button.object().set_active(false);
  tap(centre);
  EXPECT_EQ(world_hook.presses, 1);
}

TEST_F(PointerScene, OnlyElementsThatTakePointerEventsCoverTheWorld) {
  PressCounter& world_hook = box("piece", 0).add_component<PressCounter>();
  RectTransform& rect = add_rect(world, canvas.object(), "Panel", {0, 0}, {400, 400});
  Image& panel = rect.object().add_component<Image>();
  tap(centre);
  EXPECT_EQ(world_hook.presses, 1);  // a plain image lets the press through
  // The flag alone makes the panel cover the piece; it has no hook, so this press is heard by
  // nobody.
  panel.blocks_pointer = true;
  tap(centre);
  EXPECT_EQ(world_hook.presses, 1);
  PressCounter& ui_hook =
      add_rect(world, rect.object(), "Icon", {0, 0}, {50, 50}).object().add_component<PressCounter>();
  // The icon lies on the blocking panel and is in front of it, so its own hook hears the press.
  tap(centre);
  EXPECT_EQ(ui_hook.presses, 1);
  EXPECT_EQ(world_hook.presses, 1);
}

// The topmost canvas takes the press: the higher sort order, else the later in the hierarchy, however
// the canvases are moved about between presses.
TEST(UiInput, ThePressGoesToTheTopmostCanvasAsCanvasesMove) {
  World world;
  // Gives the canvas a blocking image that covers the tested point, so both canvases always
  // compete for it. The image bears the canvas's name, and the name of the object hit thus tells
  // which canvas won.
  auto cover = [&](const char* name) -> Canvas& {
    Canvas& canvas = add_canvas(world, name);
    add_rect(world, canvas.object(), name, {0, 0}, {400, 400}).object().add_component<Image>().blocks_pointer = true;
    return canvas;
  };
  Canvas& a = cover("a");
  Canvas& b = cover("b");
  GameObject& frame = world.create("frame");
  auto top = [&] {
    GameObject* hit = world.service<EventSystem>().press_target_at({360, 640});
    return hit ? hit->name : std::string("none");
  };
  EXPECT_EQ(top(), "b");
  b.object().set_sibling_index(0);
  EXPECT_EQ(top(), "a");
  // Still later in the hierarchy, but the sort order is compared first.
  a.sort_order = -1;
  EXPECT_EQ(top(), "b");
  a.sort_order = 0;
  a.object().set_parent(&frame);  // the frame comes last among the roots
  EXPECT_EQ(top(), "a");
  // The canvas itself is not touched here. Moving the object above it is enough to put it before
  // b, so the order has to follow the whole tree and not the canvas's own index.
  frame.set_sibling_index(0);
  EXPECT_EQ(top(), "b");
  b.object().set_active(false);
  EXPECT_EQ(top(), "a");
  b.object().set_active(true);
  EXPECT_EQ(top(), "b");
}

TEST_F(PointerScene, AClickIsAPressAndAReleaseOverTheSameButton) {
  CallCounter& target = counter();
  Button& left = button_at({-200, 0}, target, 1);
  button_at({200, 0}, target, 2);
  const Vec2 over_left{160, 640}, over_right{560, 640}, nowhere{360, 100};
  // The name labels failures, and calls and arg are what the target should have seen after the
  // release. An arg of -1 is the value set before each round, so it means that no button called.
  struct Case {
    const char* name;
    Vec2 down, up;
    int calls, arg;
  } cases[] = {
      {"same button", over_left, over_left, 1, 1},
      {"moved within it", over_left, over_left + Vec2{50, 20}, 1, 1},
      {"released on another button", over_left, over_right, 0, -1},
      {"released on empty screen", over_left, nowhere, 0, -1},
      {"pressed on empty screen", nowhere, over_left, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target.calls = 0;
    target.last_arg = -1;
    pointer_down(world, c.down);
    world.step();
    // The button shows as pressed from the press until the release, and only if the press began on
    // it.
    EXPECT_EQ(left.pressed, c.down == over_left);
    pointer_up(world, c.up);
    world.step();
    // Cleared wherever the release happens, also when it makes no click.
    EXPECT_FALSE(left.pressed);
    EXPECT_EQ(target.calls, c.calls);
    EXPECT_EQ(target.last_arg, c.arg);
  }
}

TEST_F(PointerScene, ButtonsThatCannotBeClickedCallNothing) {
  CallCounter& target = counter();
  Button& button = button_at({0, 0}, target, 7);
  button.key = "Space";
  struct Case {
    const char* name;
    bool interactable, enabled, active;
  } cases[] = {
      {"not interactable", false, true, true}, {"disabled", true, false, true}, {"inactive", true, true, false}};
  // Each case turns off one flag and sets all three, so nothing carries over from the case before.
  // A tap, a key and a direct click are tried, since each could reach the binding by its own way.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button.interactable = c.interactable;
    button.enabled = c.enabled;
    button.object().set_active(c.active);
    tap(centre);
    EXPECT_FALSE(click_button_for_key(world, "Space"));
    EXPECT_FALSE(button.click());
    EXPECT_EQ(target.calls, 0);
  }
}

TEST_F(PointerScene, BindingsRunInOrderAndSkipWhatIsGone) {
  CallCounter& first = counter();
  CallCounter& second = counter();
  // This already adds the first binding, add with 1; the four pushed below run after it.
  Button& button = button_at({0, 0}, first, 1);
  button.onclick.push_back({&second, "ping", 0});
  button.onclick.push_back({&first, "no such operation", 0});
  button.onclick.push_back({Ref<Component>(), "add", 0});
  // Comes after an unknown operation and an empty target, so the hidden counter shows that the run
  // went on past both. The operation acts on the object that holds the component.
  button.onclick.push_back({&second, "set_active", 0});
  EXPECT_TRUE(press(world, button.object()));
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 1);
  EXPECT_FALSE(second.object().active_self());
}

TEST_F(PointerScene, AKeyClicksTheTopmostButtonBoundToIt) {
  CallCounter& target = counter();
  Button& low = button_at({0, 0}, target, 1);
  low.key = "Space";
  // Sort order 5 puts the popup above the scene's canvas, so its button is asked first although
  // both are bound to the same key.
  Canvas& popup = add_canvas(world, "Popup", 5);
  RectTransform& rect = add_rect(world, popup.object(), "Close", {0, 0}, {10, 10});
  Button& high = rect.object().add_component<Button>();
  high.key = "Space";
  high.onclick.push_back({&target, "add", 2});
  // The key is matched without regard to case.
  EXPECT_TRUE(click_button_for_key(world, "space"));
  EXPECT_EQ(target.last_arg, 2);
  // With the popup hidden, the same key falls to the button below it, now sent through the UI
  // system's own input.
  popup.object().set_active(false);
  EXPECT_TRUE(world.service<UiSystem>().input().key("Space"));
  EXPECT_EQ(target.last_arg, 1);
  EXPECT_FALSE(click_button_for_key(world, "R"));
  EXPECT_FALSE(click_button_for_key(world, ""));
}

TEST_F(PointerScene, PressActionsFindUiAndWorldObjectsOnScreen) {
  GameObject& piece = box("piece", 0);
  piece.transform().set_local_position({-3, 0, -4});
  PressCounter& hook = piece.add_component<PressCounter>();
  std::optional<Vec2> at = screen_point_of(world, piece);
  ASSERT_TRUE(at);
  // A world object's point comes from the camera's view of it: x -3 lands left of the centre, at
  // 180 instead of 360.
  expect_near(*at, {180, 370});
  // The hook has counted by the time press returns, with no step needed here.
  EXPECT_TRUE(press(world, piece));
  EXPECT_EQ(hook.presses, 1);
  RectTransform& rect = add_rect(world, canvas.object(), "label", {100, -40}, {50, 50});
  // For a UI element the point follows from its rect: 360 + 100 and 640 - 40.
  expect_near(*screen_point_of(world, rect.object()), {460, 600});
}

TEST(PointerActions, NothingToPressWithoutACamera) {
  World world;
  GameObject& o = world.create("o");
  EXPECT_FALSE(screen_point_of(world, o));
  EXPECT_FALSE(press(world, o));
  // A press that finds no point on the screen gives up before stepping, so no frame has passed.
  EXPECT_EQ(world.frame(), 0u);
}

}  // namespace
