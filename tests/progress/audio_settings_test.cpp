/*
 * Checks that sound levels come back from a preference store as they were saved, and that odd
 * stored values are clamped or ignored on loading. One test writes through a SQLite file and opens
 * it a second time; the other fills a memory store by hand for each case.
 */
#include "progress/audio_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/memory_preference_store.h"
#include "support/temp_dir.h"

namespace {

using engine::AudioLevels;

TEST(AudioSettings, VolumesAndMuteSurviveARestart) {
  test_support::TempDir dir;
  const auto file = dir / "prefs.db";
  const AudioLevels chosen{0.3f, 0.75f, 0.0f, true};
  {
    std::string message;
    auto store = engine::open_sqlite_store(file, &message);
    ASSERT_TRUE(store) << message;
    EXPECT_EQ(progress::load_audio_levels(*store), AudioLevels{});
    progress::save_audio_levels(*store, chosen);
  }
  // The first store went away with the block above, so the levels can only come from the file.
  std::string message;
  auto reopened = engine::open_sqlite_store(file, &message);
  ASSERT_TRUE(reopened) << message;
  EXPECT_EQ(progress::load_audio_levels(*reopened), chosen);
}

TEST(AudioSettings, StoredValuesAreReadAsOutsideInput) {
  struct Case {
    const char* what;
    void (*store)(engine::PreferenceStore&);
    AudioLevels expected;
  };
  // A volume of 4.0 loads as 1.0 and one of -2.0 as 0.0, and a mute of 7 counts as on. A volume
  // that is absent or of another kind keeps its default.
  const Case cases[] = {
      {"out of range",
       [](engine::PreferenceStore& s) {
         s.set_float("audio.master", 4.0f);
         s.set_float("audio.effects", -2.0f);
         s.set_int("audio.muted", 7);
       },
       {1.0f, 0.0f, AudioLevels{}.music, true}},
      {"another kind",
       [](engine::PreferenceStore& s) {
         s.set_string("audio.master", "loud");
         s.set_string("audio.muted", "yes");
         s.set_float("audio.music", 0.25f);
       },
       {AudioLevels{}.master, AudioLevels{}.effects, 0.25f, false}},
  };
  for (const Case& c : cases) {
    engine::MemoryPreferenceStore store;
    c.store(store);
    EXPECT_EQ(progress::load_audio_levels(store), c.expected) << c.what;
  }
}

}  // namespace
