/*
 * Checks the path of animator states from JSON into a running Animator. The reader is tried first
 * on its own, with a table of faulty texts that it must refuse by throwing DataError, and then on
 * good text that is read, written and read again. The same JSON then goes through the reflected
 * "states" field and at last through a whole scene file. At each stage the error has to stay
 * useful: the reader says what is wrong, and the scene loader adds the file, object and field
 * where it happened.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/clip_json.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_types.h"

using namespace engine;

namespace {

// The message is a fragment that has to appear somewhere in the error text, so wording around it
// may change without touching the table.
struct BadData {
  const char* states;
  const char* message;
};

class BadStates : public ::testing::TestWithParam<BadData> {};

TEST_P(BadStates, AreRefusedWithAMessageSayingWhatIsWrong) {
  // Only DataError is caught. If the reader lets another kind of exception out, it leaves the test
  // body and counts as a failure, and FAIL covers the case where nothing is thrown.
  try {
    read_animator_states(Json::parse(GetParam().states));
    FAIL() << "accepted " << GetParam().states;
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// Each row is meant to have one fault, with the rest of the text in order, so that the message
// checked belongs to that fault. The misspelt "lenght" is itself the fault in its row and must
// stay. The number 1e39 is valid JSON but beyond the range of a float, which ends near 3.4e38. The
// transitions without a condition, or with a stray "equals", lead back to "a" itself, so that a
// missing target state isn't what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Clips, BadStates,
    ::testing::Values(
        BadData{R"({"name": "a"})", "states: expected a list"},
        BadData{R"([{"length": 1}])", "state 0: a clip needs a name"},
        BadData{R"([{"name": "a", "lenght": 1}])", "clip \"a\": unknown key \"lenght\""},
        BadData{R"([{"name": "a"}, {"name": "a"}])", "two states are named \"a\""},
        BadData{R"([{"name": "a", "length": -1}])", "length -1 is negative"},
        BadData{R"([{"name": "a", "loop": true}])", "a looping clip needs a length above 0"},
        BadData{R"([{"name": "a", "tracks": {}}])", "tracks: expected a list"},
        BadData{R"([{"name": "a", "tracks": [{"property": "size", "keys": []}]}])", "track 0: property must be one of"},
        BadData{R"([{"name": "a", "tracks": [{"keys": []}]}])", "track 0: needs a property"},
        BadData{R"([{"name": "a", "tracks": [{"property": "scale"}]}])",
                "track 0 (scale): needs a list of at least one key"},
        BadData{R"([{"name": "a", "tracks": [{"property": "offset", "keys": [{"time": 0, "value": [1, 2]}]}]}])",
                "track 0 (offset): key 0: value: expected [x, y, z]"},
        BadData{R"([{"name": "a", "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1e39}]}]}])",
                "value: expected a number"},
        BadData{R"([{"name": "a", "tracks": [{"property": "active", "keys": [{"time": 0, "value": 1}]}]}])",
                "expected true or false"},
        BadData{R"([{"name": "a", "tracks": [{"property": "color", "keys": [{"time": 0, "value": "#ZZZ"}]}]}])",
                "not a colour"},
        BadData{R"([{"name": "a", "tracks": [{"property": "alpha", "keys": [{"value": 1}]}]}])",
                "needs a time and a value"},
        BadData{
            R"([{"name": "a", "tracks": [{"property": "alpha", "keys": [{"time": 1, "value": 1}, {"time": 0.5, "value": 0}]}]}])",
            "key 1: keys must be in time order"},
        BadData{
            R"([{"name": "a", "length": 0.3, "tracks": [{"property": "alpha", "keys": [{"time": 0.5, "value": 1}]}]}])",
            "track 0 has a key at 0.5 s, past the clip's length of 0.3 s"},
        BadData{
            R"([{"name": "a", "tracks": [{"target": "../Up", "property": "alpha", "keys": [{"time": 0, "value": 1}]}]}])",
            "must name a descendant"},
        BadData{
            R"([{"name": "a", "tracks": [{"target": "Body//Glow", "property": "alpha", "keys": [{"time": 0, "value": 1}]}]}])",
            "must name a descendant"},
        BadData{R"([{"name": "a", "transitions": [{"to": "b", "bool": "x"}]}])", "transition to \"b\": no such state"},
        BadData{R"([{"name": "a", "transitions": [{"to": "a"}]}])", "needs a condition"},
        BadData{R"([{"name": "a", "transitions": [{"to": "a", "trigger": "t", "equals": false}]}])",
                "\"equals\" needs a \"bool\""},
        BadData{R"([{"name": "a", "transitions": "b"}])", "transitions: expected a list"},
        BadData{R"([{"name": "a", "entry": true}, {"name": "b", "entry": true}])", "are both marked as the entry"}));

TEST(AnimatorData, LengthDefaultsToTheLastKeyAndWritingReadsBackTheSame) {
  const char* text = R"([{"name": "pop", "entry": true, "tracks": [
      {"target": "Body", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.4, "value": [1.5, 1.5, 1]}]},
      {"property": "color", "keys": [{"time": 0.1, "value": "#FF000080"}]},
      {"property": "active", "keys": [{"time": 0.2, "value": false}]}],
    "transitions": [{"to": "pop", "trigger": "again"}, {"to": "pop", "bool": "b", "equals": false, "on_end": true}]}])";
  AnimatorStates read = read_animator_states(Json::parse(text));
  ASSERT_EQ(read.list.size(), 1u);
  // The text gives no length. The latest key of all three tracks is the one at 0.4 s on the scale
  // track, ahead of those at 0.1 and 0.2, so the clip lasts 0.4 s.
  EXPECT_FLOAT_EQ(read.list[0].clip->length, 0.4f);
  EXPECT_EQ(read.entry, 0);
  Json written = animator_states_to_json(read);
  // Compared with what was written and not with the original text, which uses short forms: a
  // single number for a scale and no length. Reading the written form and writing it again has to
  // change nothing, so nothing that is written may be lost or altered on the way back in.
  EXPECT_EQ(animator_states_to_json(read_animator_states(written)), written);
}

// What a scene loader does with the "states" of an Animator in a scene file.
struct NoReferences : RefReader {
  // Writing a field needs a reader for references to objects and templates. Animator states hold
  // none, so requests are ignored and templates come back empty.
  void read_ref(Request) override {}
  Template read_template(const std::string&) override { return {}; }
};

TEST(AnimatorData, TheReflectedFieldRefusesBadStatesSoTheLoaderCanSayWhere) {
  TypeRegistry types;
  register_engine_types(types);
  const TypeInfo* type = types.find("Animator");
  ASSERT_NE(type, nullptr);
  const FieldInfo* field = type->field("states");
  ASSERT_NE(field, nullptr);

  World world{1, types};
  Animator& animator = world.create("a").add_component<Animator>();
  NoReferences refs;
  // Goes through the field as found by name, with plain JSON in and no scene around it. That play
  // finds "idle" afterwards shows that the states reached the animator.
  field->write(animator, Json::parse(R"([{"name": "idle", "loop": true, "length": 1}])"), refs);
  EXPECT_TRUE(animator.play("idle"));
  // The same state without its length: it has no tracks to take one from, so it would loop over no
  // time at all. The error must come out of the write as a DataError, the type that load catches
  // below.
  EXPECT_THROW(field->write(animator, Json::parse(R"([{"name": "idle", "loop": true}])"), refs), DataError);
}

// Loads a scene with one object, Coin, and its child Glow, and returns the error message, or an
// empty string when loading succeeds. The components are pasted between the brackets of a JSON
// list, so the argument is one or more objects separated by commas, without brackets of its own.
std::string load(World& world, const std::string& components) {
  register_engine_types(world.types());
  std::string scene =
      R"({"objects": [{"name": "Coin", "children": [{"name": "Glow"}], "components": [)" + components + "]}]}";
  try {
    // The scene text is handed over directly, so the asset folder needn't exist; the path given
    // with it serves as the name that errors mention.
    SceneLoader(world, AssetReader("/nonexistent")).load_scene_text(scene, "scenes/menu.json");
  } catch (const DataError& e) {
    return e.what();
  }
  return "";
}

TEST(AnimatorData, StatesLoadFromASceneFileAndBadOnesAreReportedWithTheirPlace) {
  TypeRegistry types;
  World world{1, types};
  ASSERT_EQ(load(world, R"({"type": "Animator", "states": [{"name": "scale", "entry": true, "tracks": [
      {"target": "Glow", "property": "active", "keys": [{"time": 0, "value": false}]}]}]})"),
            "");
  GameObject* coin = world.find_path("/Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->get<Animator>()->current_state(), "scale");
  // The target "Glow" is looked up from the object that has the Animator. The entry state plays as
  // soon as the scene is loaded, and its key at time 0 hides the child without a single step of
  // the world.
  EXPECT_FALSE(coin->child(0)->active_self());

  // A second world keeps this Coin apart from the one already loaded above.
  World other{1, types};
  std::string message = load(other, R"({"type": "Animator", "states": [{"name": "scale", "loop": true}]})");
  // The parts are the file, the object, the field and the reason. Each is looked for separately,
  // so their order and the words between them are left free.
  for (const char* part : {"scenes/menu.json", "Coin", "states", "a looping clip needs a length above 0"})
    EXPECT_NE(message.find(part), std::string::npos) << message;
}

}  // namespace
