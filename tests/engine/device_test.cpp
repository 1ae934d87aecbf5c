/*
 * Covers the requests game code leaves for the frontend. Frame rate and keep-awake are settings
 * that stay on the Screen until changed, while vibrations and asks are taken: reading them also
 * clears them, so a second take finds nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/view/device.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"

using namespace engine;

TEST(Device, RequestsAreRecordedOnTheScreen) {
  World world;
  request_frame_rate(world, 60);
  keep_screen_awake(world, true);
  EXPECT_EQ(world.service<Screen>().target_frame_rate, 60);
  EXPECT_TRUE(world.service<Screen>().keep_awake);

  // A rate of 0 withdraws the request and is stored as -1.
  request_frame_rate(world, 0);
  keep_screen_awake(world, false);
  EXPECT_EQ(world.service<Screen>().target_frame_rate, -1);
  EXPECT_FALSE(world.service<Screen>().keep_awake);
}

// The frontend takes one buzz a frame: the longest asked for since it last took one, never one the
// player turned off or one of no length.
TEST(Device, VibrationRequestsWaitForTheFrontendAsTheLongestOfThem) {
  struct Case {
    const char* what;
    bool haptics;
    std::vector<int> asked;
    int felt;
  };
  const Case cases[] = {
      {"none asked", true, {}, 0},
      {"one", true, {40}, 40},
      {"the longer of two", true, {20, 120, 40}, 120},
      {"no length", true, {0, -5}, 0},
      {"haptics off", false, {40, 120}, 0},
  };
  for (const Case& c : cases) {
    World world;
    // Set before the requests, so the case holds whether the setting is read when asking or when
    // taking.
    world.service<ViewSettings>().haptics = c.haptics;
    for (int milliseconds : c.asked) vibrate(world, milliseconds);
    Screen& screen = world.service<Screen>();
    EXPECT_EQ(screen.take_vibration(), c.felt) << c.what;
    // Taking resets the longest length; otherwise one request would buzz in each later frame.
    EXPECT_EQ(screen.take_vibration(), 0) << c.what << ": a buzz is felt once";
  }
}

TEST(Device, AsksWaitForTheFrontendInTheirOrder) {
  World world;
  EXPECT_TRUE(take_frontend_asks(world).empty());
  ask_frontend(world, "save-replay");
  ask_frontend(world, "auto-player");
  // Unlike vibrations, asks are not merged: both come out, the first asked first.
  EXPECT_EQ(take_frontend_asks(world), (std::vector<std::string>{"save-replay", "auto-player"}));
  EXPECT_TRUE(take_frontend_asks(world).empty()) << "each ask is answered once";
}
