#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/view/device.h"
#include "engine/view/screen.h"

using namespace engine;

TEST(Device, RequestsAreRecordedOnTheScreen) {
  World world;
  request_frame_rate(world, 60);
  keep_screen_awake(world, true);
  EXPECT_EQ(world.service<Screen>().target_frame_rate, 60);
  EXPECT_TRUE(world.service<Screen>().keep_awake);

  request_frame_rate(world, 0);
  keep_screen_awake(world, false);
  EXPECT_EQ(world.service<Screen>().target_frame_rate, -1);
  EXPECT_FALSE(world.service<Screen>().keep_awake);
}
