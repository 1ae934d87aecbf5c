// The B key's switch: the auto-player plays from where the player left off, and hands the pointer back
// free, even in the middle of a drag.
#include <gtest/gtest.h>

#include "board/tile.h"
#include "driver/auto_play_switch.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"

namespace {

int filled_cells(engine::World& world) {
  int filled = 0;
  for (const board::tile* cell : world.all_of_type<board::tile>()) filled += cell->filled ? 1 : 0;
  return filled;
}

// Steps with the switch acting before every frame, as the window and the page do; stops early once
// `enough` holds.
template <class Until>
bool play(engine::World& world, driver::AutoPlaySwitch& autoplay, int frames, Until enough) {
  for (int i = 0; i < frames; ++i) {
    autoplay.act();
    world.step();
    if (enough()) return true;
  }
  return false;
}

TEST(AutoPlaySwitch, PlaysOnlyWhileSwitchedOn) {
  engine::ScopedPreferenceStore prefs;
  engine::World world(5);
  game::boot(world);
  driver::AutoPlaySwitch autoplay;
  play(world, autoplay, 60, [] { return false; });
  const int laid_out = filled_cells(world);
  EXPECT_FALSE(play(world, autoplay, 600, [&] { return filled_cells(world) > laid_out; })) << "nobody played";
  EXPECT_TRUE(autoplay.toggle(world));
  EXPECT_TRUE(autoplay.playing());
  EXPECT_TRUE(play(world, autoplay, 1200, [&] { return filled_cells(world) > laid_out; }))
      << "the auto-player placed a piece";
}

TEST(AutoPlaySwitch, TakenBackMidDragTheHeldPointerIsLetGo) {
  engine::ScopedPreferenceStore prefs;
  engine::World world(5);
  game::boot(world);
  driver::AutoPlaySwitch autoplay;
  autoplay.toggle(world);
  engine::Input& input = world.service<engine::Input>();
  ASSERT_TRUE(play(world, autoplay, 1200, [&] { return input.held(); })) << "the auto-player never pressed";
  EXPECT_FALSE(autoplay.toggle(world));
  world.step();
  EXPECT_TRUE(input.released_this_frame());
  EXPECT_FALSE(input.held());
  EXPECT_FALSE(autoplay.playing());
}

}  // namespace
