// The HUD canvas: the stage's background colour, and the coin icon of a kill that appears over the
// enemy and flies to the coin counter.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/screencanv.h"
#include "combat/coingo.h"
#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"
#include "support/types.h"

using battle::screencanv;
using combat::coingo;

namespace {

using engine::GameObject;

// Builds a small camera and canvas by hand, without the battle scene, and tests how the canvas
// component colours the background and launches coin icons. coingen copies the icon template onto
// the canvas, or into coinlayer when one is set, at the enemy's place on screen; the icon's coingo
// then carries it to the counter's rect. Positions are compared in screen coordinates at launch
// and in world coordinates during the flight.
class CoinIcons : public ::testing::Test {
 protected:
  CoinIcons() {
    test_support::register_types();
    GameObject& eye = world.create("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().set_local_position({0, 20, 0.5f});
    camera = &eye.add_component<engine::Camera>();
    camera->view_width = 12;
    camera->set_background("#123456");
    GameObject& ui = world.create("Canvas", &eye);
    ui.add_component<engine::Canvas>();
    canvas = &ui.add_component<screencanv>();
    GameObject& counter = world.create("CoinIcon", &ui);
    auto& rect = counter.add_component<engine::RectTransform>();
    rect.anchor_min = rect.anchor_max = rect.pivot = {0, 1};
    rect.anchored_position = {20, -24};
    rect.size_delta = {52, 52};
    canvas->coini = &rect;
    GameObject& icon = world.create_template("CoinFly");
    icon.add_component<engine::RectTransform>().size_delta = {40, 40};
    icon.add_component<engine::Image>();
    icon.add_component<coingo>();
    canvas->uiImageTemplate = {&icon, "CoinFly"};
  }
  // Looks at the canvas's direct children and leaves out those already marked for destruction,
  // which may still be attached. Icons inside a coin layer are not found this way, so the layer
  // test reads the layer's own children.
  std::vector<GameObject*> icons() const {
    std::vector<GameObject*> out;
    for (int i = 0; i < canvas->object().child_count(); ++i) {
      GameObject* c = canvas->object().child(i);
      if (c->get<coingo>() && !c->marked_for_destroy()) out.push_back(c);
    }
    return out;
  }
  engine::ScopedPreferenceStore prefs;
  engine::World world{3};
  engine::Camera* camera = nullptr;
  screencanv* canvas = nullptr;
};

TEST_F(CoinIcons, TheBackgroundTakesTheStagesColourAndAnyOtherValueLeavesIt) {
  struct Case {
    int fakestage;
    const char* colour;  // null: the scene's own stays
  } cases[] = {{0, "#708CFF"}, {1, "#EAA78C"}, {2, "#72EFBA"}, {3, "#CB93EA"}, {4, nullptr}, {-1, nullptr}};
  // Parses the expected colour through the same set_background, so the test compares two parsed
  // colours and needs no conversion of its own.
  engine::Camera& scratch = world.create("Scratch").add_component<engine::Camera>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fakestage);
    engine::prefs().set_int("fakestage", c.fakestage);
    // Resets the colour before every case; without this, stage 4 would still show the colour that
    // stage 3 set and the unchanged case would fail.
    camera->set_background("#123456");
    scratch.set_background(c.colour ? c.colour : "#123456");
    canvas->start();
    EXPECT_EQ(camera->background, scratch.background);
  }
}

TEST_F(CoinIcons, AKillsIconAppearsOverTheEnemyAndFliesToTheCounter) {
  world.step();
  const engine::Vec3 enemy{2, 1, 6};
  canvas->coingen(enemy);
  ASSERT_EQ(icons().size(), 1u);
  GameObject& icon = *icons()[0];
  // The enemy stands in the world and the icon on the canvas, so both are brought to screen
  // coordinates, with half a unit of tolerance.
  engine::Vec3 seen = camera->world_to_screen(enemy);
  engine::Vec2 drawn = icon.get<engine::RectTransform>()->screen_center();
  EXPECT_NEAR(drawn.x, seen.x, 0.5f);
  EXPECT_NEAR(drawn.y, seen.y, 0.5f);
  // Brings the counter's transform up to date with its rect before the position is read as the
  // expected goal.
  canvas->coini->sync();
  const engine::Vec3 counter = canvas->coini->transform().position();
  const engine::Vec3 goal = icon.get<coingo>()->pos;
  EXPECT_NEAR((goal - counter).length(), 0, 1e-3f);
  const float gap = (icon.transform().position() - counter).length();
  world.advance(0.2f);
  ASSERT_EQ(icons().size(), 1u);
  // In 0.2 s the distance to the counter must shrink by kSpeed * 0.2. The tolerance of kSpeed / 60
  // is one frame's travel at 60 frames a second.
  EXPECT_NEAR(gap - (icon.transform().position() - counter).length(), coingo::kSpeed * 0.2f, coingo::kSpeed / 60)
      << "straight toward the counter at its speed";
  world.advance(1.0f);
  EXPECT_TRUE(icons().empty()) << "arrived at the counter, well before its 3 s are up";
}

// The scene gives a layer beneath its panels (see the battle scene's own test).
TEST_F(CoinIcons, WithALayerGivenTheIconsFlyInItFromTheSameSpot) {
  GameObject& layer = world.create("FlyingCoins", &canvas->object());
  auto& rect = layer.add_component<engine::RectTransform>();
  // The anchors span the whole canvas, so moving the icon under this layer should leave its place
  // on screen unchanged.
  rect.anchor_min = {0, 0};
  rect.anchor_max = {1, 1};
  canvas->coinlayer = &layer;
  world.step();
  const engine::Vec3 enemy{-2, 1, 7};
  canvas->coingen(enemy);
  ASSERT_EQ(layer.child_count(), 1);
  GameObject& icon = *layer.child(0);
  engine::Vec3 seen = camera->world_to_screen(enemy);
  engine::Vec2 drawn = icon.get<engine::RectTransform>()->screen_center();
  EXPECT_NEAR(drawn.x, seen.x, 0.5f);
  EXPECT_NEAR(drawn.y, seen.y, 0.5f);
}

TEST_F(CoinIcons, IconsStandStillWhileTheGameIsPaused) {
  world.step();
  canvas->coingen({0, 1, 8});
  GameObject& icon = *icons().at(0);
  world.step();
  world.set_time_scale(0);
  const engine::Vec3 before = icon.transform().position();
  // Five seconds is longer than the icon's 3 s lifetime, so a removal timer that ignored the time
  // scale would show up here as a missing icon.
  world.advance(5.0f);
  ASSERT_EQ(icons().size(), 1u) << "its 3 s removal waits too";
  EXPECT_EQ(icon.transform().position(), before);
  world.set_time_scale(1);
  // One second of running time is enough to reach the counter, so the pause delayed the flight
  // without cancelling it.
  world.advance(1.0f);
  EXPECT_TRUE(icons().empty());
}

}  // namespace
