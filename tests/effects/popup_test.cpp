// The one-time pop-up: shown on the first enabling only.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "effects/enabledisable.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_json.h"
#include "engine/core/world.h"

using effects::enabledisable;

namespace {

class Popup : public ::testing::Test {
 protected:
  // The pop-up is a sibling, so that it can be shown while the watched object is hidden and back.
  enabledisable& watch(bool once_in_scene, bool starts_enabled) {
    popup = &world.create("Popup");
    popup->set_active(false);
    popup_animator = &popup->add_component<engine::Animator>();
    // One state is enough: its name is what the first test looks for to see that the animation was
    // started.
    popup_animator->states = engine::read_animator_states(engine::Json::parse(R"([{"name": "popup", "length": 0.5}])"));
    watched = &world.create("Watched");
    // The object is hidden before the component is added, so that once and active are filled in
    // before its first enabling, as they would be with scene data. Added to a visible object, the
    // component could be enabled while its fields are still unset.
    watched->set_active(false);
    auto& component = watched->add_component<enabledisable>();
    component.once = once_in_scene;
    component.active = popup;
    // With true this is the first enabling; with false the object stays hidden and the test makes
    // the first enabling itself.
    watched->set_active(starts_enabled);
    return component;
  }
  engine::World world{3};
  engine::GameObject* popup = nullptr;
  engine::GameObject* watched = nullptr;
  engine::Animator* popup_animator = nullptr;
};

TEST_F(Popup, ShowsOnTheFirstEnablingAndNeverAfterADisabling) {
  enabledisable& component = watch(false, true);
  EXPECT_TRUE(popup->active_self());
  EXPECT_EQ(popup_animator->current_state(), "popup");

  // Disabling does two things: it hides the pop-up and sets once, and it is once that keeps the
  // next enabling from showing the pop-up.
  watched->set_active(false);
  EXPECT_TRUE(component.once);
  EXPECT_FALSE(popup->active_self());

  watched->set_active(true);
  EXPECT_FALSE(popup->active_self());
}

TEST_F(Popup, OnceSetInTheSceneNeverShows) {
  watch(true, true);
  EXPECT_FALSE(popup->active_self());
}

TEST_F(Popup, AnObjectThatStartsHiddenShowsItOnItsFirstEnabling) {
  watch(false, false);
  EXPECT_FALSE(popup->active_self());
  watched->set_active(true);
  EXPECT_TRUE(popup->active_self());
}

TEST_F(Popup, AMissingPopupObjectIsSkipped) {
  engine::GameObject& o = world.create("Alone");
  o.set_active(false);
  // The active field is left unassigned, so both the enabling and the disabling below run without
  // a pop-up. The disabling must still set once.
  o.add_component<enabledisable>();
  o.set_active(true);
  o.set_active(false);
  EXPECT_TRUE(o.get<enabledisable>()->once);
}

}  // namespace
