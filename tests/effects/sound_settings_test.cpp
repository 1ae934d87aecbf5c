// The sound settings panel steps the volumes and mute, is heard at once, and keeps what it set in the
// preference store, from where the next start reads it back.
#include <gtest/gtest.h>

#include <string>

#include "effects/sound_settings.h"
#include "engine/audio/audio_service.h"
#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/text.h"
#include "progress/audio_settings.h"

using effects::SoundSettings;

namespace {

class SettingsPanel : public ::testing::Test {
 protected:
  SettingsPanel() {
    // The audio service is shared by the whole process, so levels left by an earlier test would
    // change the starting values. It is put back to the defaults here, before the panel reads it,
    // and again in the destructor for the tests that follow.
    engine::audio().set_levels({});
    engine::GameObject& panel = world.create("Settings");
    for (const char* name : {"Master", "Effects", "Music", "Mute"}) {
      engine::GameObject& row = world.create(name);
      row.set_parent(&panel);
      labels.push_back(&row.add_component<engine::Text>());
    }
    settings = &panel.add_component<SoundSettings>();
    settings->mastertext = labels[0];
    settings->effectstext = labels[1];
    settings->musictext = labels[2];
    settings->mutetext = labels[3];
    settings->on_enable();
  }
  ~SettingsPanel() override { engine::audio().set_levels({}); }

  // Comes before the world so that it outlives the components that save into it.
  engine::ScopedPreferenceStore prefs;
  engine::World world{1};
  std::vector<engine::Text*> labels;
  SoundSettings* settings = nullptr;
};

TEST_F(SettingsPanel, StepsAreHeardShownAndKeptWithinTheirRange) {
  struct Case {
    const char* name;
    // The presses name a channel by number: 0 is master, 1 effects and 2 music.
    void (*press)(SoundSettings&);
    float master, effects, music;
    const char* music_label;
  };
  // The rows build on each other. Music starts at 0.6 and a step is 0.1, so one press down gives
  // 0.5 and one up gives 0.6 again. In the last row six of the nine presses reach 0 and the other
  // three must leave it there.
  const Case cases[] = {
      {"music softer", [](SoundSettings& s) { s.softer(2); }, 1, 1, 0.5f, "50%"},
      {"music back up", [](SoundSettings& s) { s.louder(2); }, 1, 1, 0.6f, "60%"},
      {"master above full stays full", [](SoundSettings& s) { s.louder(0); }, 1, 1, 0.6f, "60%"},
      {"effects down twice",
       [](SoundSettings& s) {
         s.softer(1);
         s.softer(1);
       },
       1, 0.8f, 0.6f, "60%"},
      {"an unknown channel changes nothing", [](SoundSettings& s) { s.softer(7); }, 1, 0.8f, 0.6f, "60%"},
      {"music to silence and no lower",
       [](SoundSettings& s) {
         for (int i = 0; i < 9; ++i) s.softer(2);
       },
       1, 0.8f, 0, "0%"},
  };
  for (const Case& test : cases) {
    test.press(*settings);
    const engine::AudioLevels& heard = engine::audio().levels();
    EXPECT_FLOAT_EQ(heard.master, test.master) << test.name;
    EXPECT_FLOAT_EQ(heard.effects, test.effects) << test.name;
    EXPECT_FLOAT_EQ(heard.music, test.music) << test.name;
    EXPECT_EQ(labels[2]->text, test.music_label) << test.name;
    // The levels are compared as a whole, so the store has to agree with what is heard after each
    // press, including those that change nothing.
    EXPECT_EQ(progress::load_audio_levels(prefs.store()), heard) << test.name << ": kept in the store";
  }
}

TEST_F(SettingsPanel, MuteTogglesAndSurvivesARestart) {
  EXPECT_EQ(labels[3]->text, "Sound on");
  settings->togglemute();
  EXPECT_TRUE(engine::audio().levels().muted);
  EXPECT_EQ(labels[3]->text, "Sound off");
  // Stands in for a restart: the live levels go back to their defaults and are then read from the
  // store, so the mute found afterwards can only have been kept there.
  engine::audio().set_levels({});
  engine::audio().set_levels(progress::load_audio_levels(prefs.store()));
  EXPECT_TRUE(engine::audio().levels().muted);
  settings->togglemute();
  EXPECT_FALSE(progress::load_audio_levels(prefs.store()).muted);
}

}  // namespace
