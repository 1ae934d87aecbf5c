/*
 * Plays small JSON clips on a three-object hierarchy and checks the pose and state after a known
 * number of frames. Each test gives the animator its states first, then calls play or lets the
 * entry state start, then steps the world and reads transforms, colours, the current state and its
 * time. Expected values come from linear interpolation at frames / 60 seconds. The first tests
 * cover clips and their tracks, the later ones moves between states, the world's time scale and
 * copies of a template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/draw/tintable.h"
#include "engine/engine_types.h"
#include "engine/view/view_settings.h"

using namespace engine;

namespace {

// The expectations below rest on 60 steps a second: 15 frames are 0.25 s.
constexpr float kFrame = World::kDefaultFrame;
constexpr float kNear = 1e-4f;

// Stands in for the UI's images and labels.
struct Swatch : Component, Tintable {
  // Starts white and opaque, so a value a track has not written yet reads as 1. A tint replaces
  // the alpha too, while set_alpha leaves red, green and blue alone; the order of colour and alpha
  // tracks therefore shows in the result.
  Color color = Color::white();
  static void describe(Describe<Swatch>&) {}
  void set_tint(Color c) override { color = c; }
  void set_alpha(float a) override { color.a = a; }
};

AnimatorStates states(const char* json) { return read_animator_states(Json::parse(json)); }

// A panel with a body and a glow under it, as the game's animated panels and pieces have.
class AnimatorTest : public ::testing::Test {
 protected:
  // Members are built in this order: the world keeps to this registry, the objects come from the
  // world, and each child needs its parent made before it.
  TypeRegistry types;
  World world{3, types};
  GameObject& panel = world.create("panel");
  GameObject& body = world.create("Body", &panel);
  GameObject& glow = world.create("Glow", &body);
  Animator& animator = panel.add_component<Animator>();

  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(kFrame);
  }
};

// "scale" is a one-off of 0.5 s that grows the object to (2, 3, 1) and lifts it by 1; "spin" loops
// and turns 90 degrees about z in a second.
const char* kPop = R"([
  {"name": "scale", "length": 0.5, "tracks": [
    {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": [2, 3, 1]}]},
    {"property": "offset", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 1, 0]}]}]},
  {"name": "spin", "length": 1, "loop": true, "tracks": [
    {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 90]}]}]}
])";

TEST_F(AnimatorTest, AClipRunsThenHoldsItsLastFrame) {
  animator.states = states(kPop);
  // A position away from the origin shows that the offset track adds to it: x must still be 5 at
  // the end.
  panel.transform().set_local_position({5, 0, 0});
  ASSERT_TRUE(animator.play("scale"));
  EXPECT_EQ(animator.current_state(), "scale");
  EXPECT_EQ(panel.transform().local_scale(), Vec3::one());

  // Half of the 0.5 s clip: scale x is 1 + 0.5 * (2 - 1) = 1.5, y is 1 + 0.5 * (3 - 1) = 2, and
  // the offset is 0.5.
  frames(15);
  EXPECT_NEAR(animator.state_time(), 0.25f, kNear);
  EXPECT_NEAR(panel.transform().local_scale().x, 1.5f, kNear);
  EXPECT_NEAR(panel.transform().local_scale().y, 2.0f, kNear);
  EXPECT_NEAR(panel.transform().local_position().y, 0.5f, kNear);
  EXPECT_NEAR(panel.transform().local_position().x, 5.0f, kNear);

  // At 1.25 s the clip is long over. The state and its time go on, while the pose stays on the
  // last keys exactly, hence the exact comparison of the scale.
  frames(60);
  EXPECT_NEAR(animator.state_time(), 1.25f, kNear);
  EXPECT_EQ(animator.current_state(), "scale");
  EXPECT_EQ(panel.transform().local_scale(), (Vec3{2, 3, 1}));
  EXPECT_NEAR(panel.transform().local_position().y, 1.0f, kNear);
}

TEST_F(AnimatorTest, ALoopingClipWrapsWhileItsTimeKeepsCounting) {
  animator.states = states(kPop);
  animator.play("spin");
  // 1.25 s in a loop of 1 s is 0.25 s into the second turn, so 0.25 * 90 = 22.5 degrees.
  frames(75);
  EXPECT_NEAR(animator.state_time(), 1.25f, kNear);
  EXPECT_NEAR(panel.transform().local_euler_angles().z, 22.5f, 1e-2f);
}

// Reduced motion halves a one-off scale: the 0.5 s pop is whole after 0.25 s, while the clip's offset
// and its length, which transitions wait for, keep their time. A looping clip keeps its pace.
TEST_F(AnimatorTest, ReducedMotionRunsAPopsScaleInHalfTheTime) {
  world.service<ViewSettings>().reduced_motion = true;
  animator.states = states(kPop);
  animator.play("scale");
  // 9 frames are 0.15 s, which is 0.6 of the halved 0.25 s, so x is 1 + 0.6 = 1.6. At full length
  // it would be 1.3.
  frames(9);
  EXPECT_NEAR(panel.transform().local_scale().x, 1.6f, kNear) << "0.15 s of 0.25 s";
  frames(6);
  EXPECT_EQ(panel.transform().local_scale(), (Vec3{2, 3, 1}));
  EXPECT_NEAR(panel.transform().local_position().y, 0.5f, kNear);
  // The scale is whole, but the state has run for 0.25 s; a transition waiting for the end of the
  // clip must not fire yet.
  EXPECT_FALSE(animator.state_time() >= 0.5f);
  frames(15);
  EXPECT_NEAR(panel.transform().local_position().y, 1.0f, kNear);

  // Were the loop hurried as well, 0.25 s would turn it 45 degrees instead of 22.5.
  animator.play("spin");
  frames(15);
  EXPECT_NEAR(panel.transform().local_euler_angles().z, 22.5f, 1e-2f);
}

TEST_F(AnimatorTest, PlayStartsOverEvenWhenTheStateIsPlaying) {
  animator.states = states(kPop);
  animator.play("scale");
  frames(20);
  // No frame runs after this call, so play itself must write the first keys. It must also take
  // back the offset of about 0.67 reached after 20 frames, or the object would climb with each
  // replay.
  animator.play("scale");
  EXPECT_EQ(animator.state_time(), 0);
  EXPECT_EQ(panel.transform().local_scale(), Vec3::one());
  EXPECT_NEAR(panel.transform().local_position().y, 0.0f, kNear);
}

TEST_F(AnimatorTest, AnUnknownStateChangesNothing) {
  animator.states = states(kPop);
  animator.play("spin");
  frames(6);
  // State names are matched by case. A failed play returns false and leaves the running state and
  // its time as they were.
  EXPECT_FALSE(animator.play("Scale"));
  EXPECT_EQ(animator.current_state(), "spin");
  EXPECT_NEAR(animator.state_time(), 0.1f, kNear);
}

TEST_F(AnimatorTest, OffsetsAddToWhereverTheGameMovesTheObject) {
  animator.states = states(kPop);
  animator.play("scale");
  frames(15);
  // The position read here already holds the animator's offset of 0.5. The animator must go on
  // from its own last offset: y ends at 1, not 1.5, and the game's 2 on x survives.
  panel.transform().set_local_position(panel.transform().local_position() +
                                       Vec3{2, 0, 0});  // the game moves the panel mid-clip
  frames(30);
  EXPECT_NEAR(panel.transform().local_position().x, 2.0f, kNear);
  EXPECT_NEAR(panel.transform().local_position().y, 1.0f, kNear);
  // Starting again returns to the rest height, still where the game put it.
  animator.play("scale");
  EXPECT_NEAR(panel.transform().local_position().x, 2.0f, kNear);
  EXPECT_NEAR(panel.transform().local_position().y, 0.0f, kNear);
}

TEST_F(AnimatorTest, TracksDriveDescendantsByPath) {
  Swatch& swatch = glow.add_component<Swatch>();
  glow.set_active(false);
  // Paths start at the animator's own object. A single number scales the three axes alike, a
  // colour may be hex or an array, and a track whose path finds no object is passed over without
  // stopping the others.
  animator.states = states(R"([{"name": "lit", "length": 1, "tracks": [
    {"target": "Body/Glow", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.5, "value": true}]},
    {"target": "Body/Glow", "property": "color", "keys": [{"time": 0, "value": "#FF0000"}, {"time": 1, "value": [0, 0, 1, 1]}]},
    {"target": "Body/Glow", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
    {"target": "Body", "property": "scale", "keys": [{"time": 0, "value": 2}]},
    {"target": "Body/Missing", "property": "scale", "keys": [{"time": 0, "value": 5}]}]}])");
  animator.play("lit");
  EXPECT_FALSE(glow.active_self());
  EXPECT_EQ(body.transform().local_scale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(panel.transform().local_scale(), Vec3::one());

  // Active is a step, not a blend: it stays false at 29 frames (0.483 s) and turns true at the
  // key, 30 frames or 0.5 s.
  frames(29);
  EXPECT_FALSE(glow.active_self());
  frames(1);
  EXPECT_TRUE(glow.active_self());
  EXPECT_NEAR(swatch.color.r, 0.5f, 0.02f);
  EXPECT_NEAR(swatch.color.b, 0.5f, 0.02f);
  EXPECT_NEAR(swatch.color.a, 0.5f, 0.02f);  // the alpha track comes after the colour one
}

// A colour track keeps writing its target's Tintables while they stay the same, and takes in one that
// comes while the clip plays.
TEST_F(AnimatorTest, AColourTrackTintsATintableAddedWhileItPlays) {
  Swatch& first = body.add_component<Swatch>();
  animator.states = states(R"([{"name": "fade", "length": 1, "loop": true, "tracks": [
    {"target": "Body", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}]}])");
  animator.play("fade");
  frames(15);
  EXPECT_NEAR(first.color.a, 0.75f, 0.02f);
  // Arrives at 0.25 s with alpha 1. If the track kept to the Tintables it found at the start, this
  // one would still be at 1 when the first reaches 0.5.
  Swatch& second = body.add_component<Swatch>();
  frames(15);
  EXPECT_NEAR(first.color.a, 0.5f, 0.02f);
  EXPECT_NEAR(second.color.a, 0.5f, 0.02f) << "the one added while the clip played";
}

TEST_F(AnimatorTest, AnActiveTrackOnItsOwnObjectCanBeReplayed) {
  animator.states = states(R"([{"name": "flash", "length": 0.2, "tracks": [
    {"property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.2, "value": false}]}]}])");
  animator.play("flash");
  // 0.25 s is past the last key at 0.2 s, so the clip has switched off the object its own animator
  // sits on.
  frames(15);
  EXPECT_FALSE(panel.active_self());
  // Play must work on an inactive object and write the key at time 0 at once, which switches the
  // object on again without a frame in between.
  ASSERT_TRUE(animator.play("flash"));
  EXPECT_TRUE(panel.active_self());
}

// No state here has tracks, so the tests see the moves between states alone: a bool leads to
// "fight" and back, a trigger leads to "pop", and "pop" returns by itself after 0.25 s.
const char* kPanel = R"([
  {"name": "idle", "entry": true, "loop": true, "length": 1, "transitions": [
    {"to": "fight", "bool": "fight"}, {"to": "pop", "trigger": "effect"}]},
  {"name": "fight", "transitions": [{"to": "idle", "bool": "fight", "equals": false}]},
  {"name": "pop", "length": 0.25, "transitions": [{"to": "idle", "on_end": true}]}
])";

TEST_F(AnimatorTest, TheEntryStatePlaysUnlessTheGamePlayedFirst) {
  animator.states = states(kPanel);
  // The entry state waits for the first frame, which leaves the game time to play another one
  // before it.
  EXPECT_EQ(animator.current_state(), "");
  frames(1);
  EXPECT_EQ(animator.current_state(), "idle");

  GameObject& other = world.create("other");
  Animator& early = other.add_component<Animator>();
  early.states = states(kPanel);
  early.play("pop");
  frames(1);
  EXPECT_EQ(early.current_state(), "pop");
}

TEST_F(AnimatorTest, BoolsTriggersAndClipEndsMoveBetweenStates) {
  animator.states = states(kPanel);
  frames(1);
  EXPECT_FALSE(animator.get_bool("fight"));

  // Parameters are acted on in the next frame. A bool keeps its value after the move it caused,
  // while a trigger is cleared by it.
  animator.set_bool("fight", true);
  frames(1);
  EXPECT_EQ(animator.current_state(), "fight");
  EXPECT_TRUE(animator.get_bool("fight"));
  frames(10);
  EXPECT_EQ(animator.current_state(), "fight");  // nothing restarts it while the bool stays

  animator.set_bool("fight", false);
  frames(1);
  EXPECT_EQ(animator.current_state(), "idle");

  animator.set_trigger("effect");
  frames(1);
  EXPECT_EQ(animator.current_state(), "pop");
  EXPECT_FALSE(animator.trigger_is_set("effect"));  // used up
  // "pop" lasts 15 frames. It must still be there after 14 and be gone after 16; the frame between
  // is left unchecked, where rounding could tip it either way.
  frames(14);
  EXPECT_EQ(animator.current_state(), "pop");
  frames(2);
  EXPECT_EQ(animator.current_state(), "idle");
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesIt) {
  animator.states = states(kPanel);
  // Set before play, since "fight" leaves for "idle" as soon as its bool is false.
  animator.set_bool("fight", true);
  animator.play("fight");
  animator.set_trigger("effect");
  frames(3);
  EXPECT_EQ(animator.current_state(), "fight");
  animator.set_bool("fight", false);
  // Two moves in a row: "fight" to "idle" by the bool, then "idle" to "pop" by the trigger kept
  // since before.
  frames(2);
  EXPECT_EQ(animator.current_state(), "pop");
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesAnimationUnlessItRunsOnRealTime) {
  animator.states = states(kPop);
  animator.play("scale");
  frames(6);
  world.set_time_scale(0);
  // A parameter no state mentions can be set while time stands still, and moves nothing.
  animator.set_bool("anything", true);
  frames(30);
  EXPECT_NEAR(animator.state_time(), 0.1f, kNear);
  EXPECT_NEAR(panel.transform().local_scale().x, 1.2f, kNear);

  // Real time passes even at time scale 0: 6 more frames take the clip from 0.1 s to 0.2 s.
  animator.unscaled_time = true;
  frames(6);
  EXPECT_NEAR(animator.state_time(), 0.2f, kNear);

  animator.unscaled_time = false;
  world.set_time_scale(2);
  // At double speed 3 frames count as 0.1 s.
  frames(3);
  EXPECT_NEAR(animator.state_time(), 0.3f, kNear);
}

TEST_F(AnimatorTest, TemplateCopiesCarryTheStatesAndAnimateThemselves) {
  register_engine_types(types);
  GameObject& original = world.create_template("marker");
  GameObject& original_glow = world.create("Glow", &original);
  Animator& a = original.add_component<Animator>();
  a.states = states(R"([{"name": "on", "entry": true, "tracks": [
    {"target": "Glow", "property": "scale", "keys": [{"time": 0, "value": 3}]}]}])");

  // No frame is stepped after this, so the copy has entered its state and posed its own "Glow" by
  // the time it is returned. The template's "Glow" stays at scale 1.
  GameObject* copy = world.instantiate(original, {}, Quat::identity(), nullptr);
  ASSERT_NE(copy, nullptr);
  Animator* copied = copy->get<Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->current_state(), "on");
  EXPECT_EQ(copy->child(0)->transform().local_scale(), (Vec3{3, 3, 3}));
  EXPECT_EQ(original_glow.transform().local_scale(), Vec3::one());
}

}  // namespace
