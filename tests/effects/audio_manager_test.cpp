// One audio object lives across scene loads: the first that started.
#include <gtest/gtest.h>

#include "effects/AudioManager.h"
#include "engine/core/world.h"

using effects::AudioManager;

namespace {

class Audio : public ::testing::Test {
 protected:
  Audio() {
    world.set_scene_loader([](engine::World& w, int) { w.create("Audio").add_component<AudioManager>(); });
  }
  int audio_objects() const { return static_cast<int>(world.all_of_type<AudioManager>().size()); }
  engine::World world{3};
};

TEST_F(Audio, LoadingTheSceneAgainKeepsTheFirstAudioObjectAlone) {
  world.load_scene_now(0);
  world.step();
  AudioManager* first = world.all_of_type<AudioManager>().at(0);
  EXPECT_EQ(world.service<AudioManager::Kept>().instanceRef.get(), first);

  for (int load = 0; load < 2; ++load) {
    world.load_scene_now(0);
    EXPECT_EQ(audio_objects(), 2) << "the newcomer lives until its own start";
    world.step();
    EXPECT_EQ(audio_objects(), 1);
    EXPECT_EQ(world.all_of_type<AudioManager>().at(0), first);
  }
}

// Keeping across scenes is a world's: a second world alive beside the first keeps its own audio object.
TEST_F(Audio, EachWorldKeepsItsOwnAudioObject) {
  world.load_scene_now(0);
  world.step();
  {
    engine::World other{4};
    other.create("Audio").add_component<AudioManager>();
    other.step();
    EXPECT_EQ(other.all_of_type<AudioManager>().size(), 1u);
  }
  world.load_scene_now(0);
  world.step();
  EXPECT_EQ(audio_objects(), 1);
  engine::World later{5};
  later.create("Audio").add_component<AudioManager>();
  later.step();
  EXPECT_EQ(later.all_of_type<AudioManager>().size(), 1u);
}

}  // namespace
