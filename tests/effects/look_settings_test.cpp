// The look-and-feel half of the settings panel: each press is in effect at once, shown on its label
// and kept in the store, from where the next start brings it back.
#include "effects/look_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/text.h"
#include "engine/view/view_settings.h"

using effects::LookSettings;

namespace {

class LookPanel : public ::testing::Test {
 protected:
  // The component is added before it has its labels, so on_enable is called by hand once they are
  // assigned, to write the current settings into them. The labels are matched by position, so the
  // order of the names in the loop has to agree with the indices below.
  LookPanel() {
    engine::GameObject& panel = world.create("Settings");
    for (const char* name : {"Motion", "Haptics", "TextSize"}) {
      engine::GameObject& row = world.create(name);
      row.set_parent(&panel);
      labels.push_back(&row.add_component<engine::Text>());
    }
    settings = &panel.add_component<LookSettings>();
    settings->motiontext = labels[0];
    settings->hapticstext = labels[1];
    settings->textsizetext = labels[2];
    settings->on_enable();
  }
  engine::ViewSettings& view() { return world.service<engine::ViewSettings>(); }

  // Declared ahead of the world, so the store is in place before the component exists and is
  // destroyed after the world, members being destroyed in reverse order.
  engine::ScopedPreferenceStore prefs;
  engine::World world{1};
  // Borrowed pointers to components that live in the world, in the order Motion, Haptics,
  // TextSize.
  std::vector<engine::Text*> labels;
  LookSettings* settings = nullptr;
};

TEST_F(LookPanel, StartsAtTheDefaults) {
  EXPECT_EQ(labels[0]->text, "Motion: full");
  EXPECT_EQ(labels[1]->text, "Vibration on");
  EXPECT_EQ(labels[2]->text, "100%");
}

TEST_F(LookPanel, PressesAreInEffectShownAndKept) {
  // Each row holds the whole state expected after its press, not just the part that changed. The
  // presses add up from row to row, so a row can't be moved or removed without reworking the ones
  // after it.
  struct Case {
    const char* name;
    void (*press)(LookSettings&);
    bool reduced_motion, haptics;
    float text_scale;
    // The scale is kept as a whole percentage: 1.25 is stored as 125.
    int stored_size;
    const char* size_label;
  };
  // One after another, on one panel.
  const Case cases[] = {
      {"less motion", [](LookSettings& s) { s.togglemotion(); }, true, true, 1.0f, 100, "100%"},
      {"no vibration", [](LookSettings& s) { s.togglehaptics(); }, true, false, 1.0f, 100, "100%"},
      {"larger text", [](LookSettings& s) { s.largertext(); }, true, false, 1.25f, 125, "125%"},
      {"larger again", [](LookSettings& s) { s.largertext(); }, true, false, 1.5f, 150, "150%"},
      {"the largest stays", [](LookSettings& s) { s.largertext(); }, true, false, 1.5f, 150, "150%"},
      {"smaller", [](LookSettings& s) { s.smallertext(); }, true, false, 1.25f, 125, "125%"},
      {"full motion again", [](LookSettings& s) { s.togglemotion(); }, false, false, 1.25f, 125, "125%"},
      {"vibration again", [](LookSettings& s) { s.togglehaptics(); }, false, true, 1.25f, 125, "125%"},
      {"smaller", [](LookSettings& s) { s.smallertext(); }, false, true, 1.0f, 100, "100%"},
      {"the smallest stays", [](LookSettings& s) { s.smallertext(); }, false, true, 1.0f, 100, "100%"},
  };
  for (const Case& c : cases) {
    c.press(*settings);
    EXPECT_EQ(view().reduced_motion, c.reduced_motion) << c.name;
    EXPECT_EQ(view().haptics, c.haptics) << c.name;
    EXPECT_FLOAT_EQ(view().text_scale, c.text_scale) << c.name;
    EXPECT_EQ(labels[0]->text, c.reduced_motion ? "Motion: reduced" : "Motion: full") << c.name;
    EXPECT_EQ(labels[1]->text, c.haptics ? "Vibration on" : "Vibration off") << c.name;
    EXPECT_EQ(labels[2]->text, c.size_label) << c.name;
    // The fallback of -1 matches no expected value, so a key that was not written fails the check.
    // All three keys are checked from the first row on, so pressing the motion button alone must
    // also leave haptics at 1 and the text size at 100 in the store.
    EXPECT_EQ(prefs.store().get_int("settings.reduced_motion", -1), c.reduced_motion ? 1 : 0) << c.name;
    EXPECT_EQ(prefs.store().get_int("settings.haptics", -1), c.haptics ? 1 : 0) << c.name;
    EXPECT_EQ(prefs.store().get_int("settings.text_size", -1), c.stored_size) << c.name;
  }
}

TEST_F(LookPanel, TheColourSwitchIsInEffectShownAndKept) {
  engine::GameObject& row = world.create("Colours");
  engine::Text& label = row.add_component<engine::Text>();
  // The fixture gives the panel no label for the colours, so this test adds one and enables the
  // panel again to have it filled in. The other tests press buttons with that label left
  // unassigned.
  settings->colourstext = &label;
  settings->on_enable();
  EXPECT_EQ(label.text, "Colours: usual");
  // The switch starts off, so the first press turns it on and the second turns it off again.
  for (bool on : {true, false}) {
    settings->togglecolours();
    EXPECT_EQ(view().colour_safe, on);
    EXPECT_EQ(label.text, on ? "Colour-safe" : "Colours: usual");
    EXPECT_EQ(prefs.store().get_int("settings.colour_safe", -1), on ? 1 : 0);
  }
}

TEST(LookSettingsAtStart, TheStoreOverridesWhatTheFrontendSetOnlyWhereItHoldsAChoice) {
  engine::ScopedPreferenceStore prefs;
  // Only the text size is in the store at first. Reduced motion must therefore stay as the
  // frontend set it, and haptics must stay at its default of on.
  prefs.store().set_int("settings.text_size", 125);
  engine::World world{1};
  world.service<engine::ViewSettings>().reduced_motion = true;  // the browser's wish
  effects::bring_in_player_settings(world);
  const engine::ViewSettings& view = world.service<engine::ViewSettings>();
  EXPECT_TRUE(view.reduced_motion);
  EXPECT_TRUE(view.haptics);
  EXPECT_FLOAT_EQ(view.text_scale, 1.25f);

  // A stored 0 is a choice as well, different from a missing key: it has to beat the frontend's
  // true. The view is a reference to the service, so it shows the second reading without being
  // fetched again.
  prefs.store().set_int("settings.reduced_motion", 0);
  effects::bring_in_player_settings(world);
  EXPECT_FALSE(view.reduced_motion);
}

}  // namespace
