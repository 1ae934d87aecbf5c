// Coin icons fly to the counter and are gone on arrival or after 3 s, and stand still while the game
// is paused; the timed image mover reaches its placeholder in 1 s.
#include <gtest/gtest.h>

#include "combat/coindeath.h"
#include "combat/coingo.h"
#include "combat_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using combat::coindeath;
using combat::coingo;

namespace combat_test {
namespace {

using engine::GameObject;
using engine::Vec3;

// Flies coin icons and a timed image through simulated seconds to check where they are and when
// they are removed. Tests hold each icon by a Ref, which turns false once the object is gone, so
// removal can be checked without touching a dead object. Flight and time limit both follow game
// time, so a time scale of 0 holds them together.
class CoinTest : public CombatWorld {
 protected:
  engine::Ref<GameObject> icon(Vec3 at, Vec3 counter) {
    GameObject& o = world.create("Coin");
    o.transform().set_local_position(at);
    o.add_component<coingo>().pos = counter;
    return &o;
  }
};

TEST_F(CoinTest, AnIconFliesAt750UnitsASecondAndIsGoneOnArrival) {
  engine::Ref<GameObject> coin = icon({0, 0, 0}, {600, 0, 0});
  run(0.5f);
  ASSERT_TRUE(coin);
  EXPECT_NEAR(coin->transform().position().x, 375, 0.01f);
  // 600 units at 750 a second take 0.8 s, which is the 0.5 s above plus this 0.3 s.
  run(0.3f);
  EXPECT_FALSE(coin);
  // One made less than 1 unit from the counter goes at its first frame.
  engine::Ref<GameObject> close = icon({0.5f, 0, 0}, {0, 0, 0});
  frame();
  EXPECT_FALSE(close);
}

TEST_F(CoinTest, AnIconThatCannotArriveIsGoneThreeSecondsAfterItFirstRan) {
  // At 750 units a second this flight would take over 133 s, so only the time limit can remove the
  // icon.
  engine::Ref<GameObject> coin = icon({0, 0, 0}, {100000, 0, 0});
  run(2.95f);
  EXPECT_TRUE(coin);
  run(0.1f);
  EXPECT_FALSE(coin);
}

TEST_F(CoinTest, WhileThePauseLastsIconsStandStillAndTheirRemovalWaits) {
  engine::Ref<GameObject> coin = icon({0, 0, 0}, {100000, 0, 0});
  run(1);
  float x = coin->transform().position().x;
  world.set_time_scale(0);
  run(10);
  ASSERT_TRUE(coin);
  EXPECT_FLOAT_EQ(coin->transform().position().x, x);
  world.set_time_scale(1);
  // The ten paused seconds do not count: 1 + 1.9 = 2.9 s have run here, and the next 0.2 s pass
  // the limit of 3.
  run(1.9f);
  EXPECT_TRUE(coin);
  run(0.2f);
  EXPECT_FALSE(coin);
}

TEST_F(CoinTest, TheTimedMoverReachesThePlaceholderInOneSecondAndIsRemoved) {
  GameObject& canvas = world.create("Canvas");
  canvas.add_component<engine::Canvas>();
  auto& area = canvas.add_component<engine::RectTransform>();
  GameObject& slot_parent = world.create("Top", &canvas);
  slot_parent.add_component<engine::RectTransform>();
  GameObject& slot = world.create("Slot", &slot_parent);
  auto& placeholder = slot.add_component<engine::RectTransform>();
  placeholder.anchored_position = {200, 500};
  GameObject& image = world.create("Image", &canvas);
  image.add_component<engine::RectTransform>();
  auto& mover = image.add_component<coindeath>();
  mover.canvasTransform = &area;
  mover.placeholder = &placeholder;
  frame();
  mover.MoveImage({0, 0, 0});
  // The image moves under the placeholder's parent, so both anchored positions are measured in the
  // same space. The start is therefore read after this.
  EXPECT_EQ(image.parent(), &slot_parent);
  engine::Ref<GameObject> moving = &image;
  engine::Vec2 start = image.get<engine::RectTransform>()->anchored_position;
  run(0.5f);
  engine::Vec2 halfway = image.get<engine::RectTransform>()->anchored_position;
  EXPECT_NEAR(halfway.x, start.x + (200 - start.x) * 0.5f, 15);
  // Brings the total to 1.05 s, just past the end of the move.
  run(0.55f);
  EXPECT_FALSE(moving);
}

}  // namespace
}  // namespace combat_test
