/*
 * Checks the loading of scene and template files into a world: fields, references, template
 * instances with overrides and additions, error messages, checks over the loaded scene and the
 * limits on nesting. The tests write files into a temporary folder or pass scene text, load it
 * through a new SceneLoader and look at the objects by path. Types are registered before the load
 * that names them, and a second World is used where a result must not mix with objects already
 * loaded. Chains of templates are tested for three ways in which one file can use another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/data/scene_checks.h"
#include "engine/data/scene_loader.h"

using namespace engine;

namespace {

// Has a field of each kind these tests read from JSON: numbers, text, a flag, a vector, a colour,
// references to an object and to a component, a list of references and a template.
struct Probe : Component {
  int count = 0;
  float speed = 1;
  std::string label;
  bool armed = false;
  Vec3 offset{};
  Color tint{};
  ObjectRef target;
  Ref<Probe> partner;
  std::vector<ObjectRef> points;
  Template spawn;
  static void describe(Describe<Probe>& d) {
    d.field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("label", &Probe::label)
        .field("armed", &Probe::armed)
        .field("offset", &Probe::offset)
        .field("tint", &Probe::tint)
        .field("target", &Probe::target)
        .field("partner", &Probe::partner)
        .field("points", &Probe::points)
        .field("spawn", &Probe::spawn);
  }
};

// Has no fields; it gives references a component of the wrong type to point at, and overrides a
// type name that the instance lacks.
struct Other : Component {
  static void describe(Describe<Other>&) {}
};

class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    types.add<Probe>("Probe");
    types.add<Other>("Other");
    // The process id keeps test processes that run at the same time out of each other's files,
    // which matters because TearDown deletes the whole folder.
    dir = std::filesystem::temp_directory_path() / ("hb_scene_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates");
    // The references inside are relative: the root's target is its own child Right, and Left goes
    // up one level to reach Right's Probe. Every instance must therefore end up with handles into
    // itself.
    write("templates/pair.json",
          R"({"name": "Pair", "components": [{"type": "Probe", "count": 2, "target": "@./Right"}],
      "children": [{"name": "Left", "components": [{"type": "Probe", "partner": "@../Right#Probe"}]},
                   {"name": "Right", "components": [{"type": "Probe", "label": "r"}]}]})");
    write("templates/loop.json",
          R"({"name": "Loop", "children": [{"name": "Again", "template": "$templates/loop.json"}]})");
    // Valid JSON built on a template that does not exist, so the error has to name this file
    // rather than the scene.
    write("templates/on_missing.json", R"({"name": "OnMissing", "template": "$templates/none.json"})");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // next load. An existing file is replaced.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  std::vector<GameObject*> load(const std::string& text) {
    SceneLoader loader(world, AssetReader(dir.string()));
    return loader.load_scene_text(text, "scenes/test.json");
  }
  std::string error_of(const std::string& text) {
    try {
      load(text);
    } catch (const DataError& e) {
      return e.what();
    }
    return "(loaded)";
  }
  std::filesystem::path dir;
  TypeRegistry types;
  World world{1, types};
};

TEST_F(SceneFiles, ObjectsFieldsAndReferences) {
  auto roots = load(R"({"objects": [
    {"name": "Battle", "tag": "base", "layer": 6, "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Probe", "count": 5, "speed": 2.5, "label": "hi", "armed": true,
                     "offset": [1, 0, -1], "tint": "#FF0000", "target": "@/Battle/Board/0",
                     "partner": "@./Board#Probe", "points": ["@./Board", "@/Battle"], "spawn": "$templates/pair.json"}],
     "children": [{"name": "Board", "active": false, "components": [{"type": "Probe"}],
                   "children": [{"name": "Cell"}]}]}]})");
  ASSERT_EQ(roots.size(), 1u);
  GameObject& battle = *roots[0];
  Probe* p = battle.get<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(battle.tag, "base");
  EXPECT_EQ(battle.layer, 6);
  EXPECT_EQ(battle.transform().local_position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(p->count, 5);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "hi");
  EXPECT_TRUE(p->armed);
  EXPECT_EQ(p->tint, (Color{1, 0, 0, 1}));
  // A number in a path picks a child by position: "@/Battle/Board/0" is Board's first child, Cell.
  // The target lies below the object that refers to it, so the reference can be settled only once
  // that part of the tree exists.
  EXPECT_EQ(p->target.get(), world.find_path("/Battle/Board/Cell"));
  EXPECT_EQ(p->partner.get(), world.find_path("/Battle/Board")->get<Probe>());
  ASSERT_EQ(p->points.size(), 2u);
  EXPECT_EQ(p->points[1].get(), &battle);
  ASSERT_TRUE(p->spawn);
  EXPECT_FALSE(world.find_path("/Battle/Board")->active_in_hierarchy());
}

TEST_F(SceneFiles, TemplateInstancesWithOverridesAndInnerReferences) {
  // An override key reads "path#Type.field"; an empty path means the instance's root, so
  // "#Probe.count" sets A's own Probe and "Right#Probe.label" that of its child.
  load(R"({"objects": [{"name": "A", "template": "$templates/pair.json", "position": [4, 0, 0],
                        "set": {"#Probe.count": 9, "Right#Probe.label": "changed"}},
                       {"name": "B", "template": "$templates/pair.json"}]})");
  GameObject* a = world.find_path("/A");
  GameObject* b = world.find_path("/B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->get<Probe>()->count, 9);
  // B comes from the same template as A, so the 2 shows that an override touches the instance and
  // not the template.
  EXPECT_EQ(b->get<Probe>()->count, 2);
  EXPECT_EQ(a->transform().position().x, 4);
  EXPECT_EQ(world.find_path("/A/Right")->get<Probe>()->label, "changed");
  EXPECT_EQ(world.find_path("/B/Right")->get<Probe>()->label, "r");
  // Each instance's handles point into that instance.
  EXPECT_EQ(a->get<Probe>()->target.get(), world.find_path("/A/Right"));
  EXPECT_EQ(world.find_path("/B/Left")->get<Probe>()->partner.get(), world.find_path("/B/Right")->get<Probe>());
}

TEST_F(SceneFiles, AFieldWrittenTwiceKeepsOnlyTheLastReferences) {
  // The template asks for "@./Right" and the override then asks for "@./Left". If both were left
  // to be resolved, the earlier one could overwrite the later.
  load(R"({"objects": [{"name": "A", "template": "$templates/pair.json", "set": {"#Probe.target": "@./Left"}}]})");
  EXPECT_EQ(world.find_path("/A")->get<Probe>()->target.get(), world.find_path("/A/Left"));
}

// Parsed files are kept between loads; an edited file must still be read as it now is.
TEST_F(SceneFiles, ALoadSeesTheFilesAsTheyAreNow) {
  const std::string scene = R"({"objects": [{"name": "A", "template": "$templates/pair.json"}]})";
  load(scene);
  write("templates/pair.json", R"({"name": "Pair", "components": [{"type": "Probe", "count": 7}]})");
  // A new world, so that /A can only come from the second load and not from the first.
  World second{1, types};
  SceneLoader(second, AssetReader(dir.string())).load_scene_text(scene, "scenes/test.json");
  EXPECT_EQ(second.find_path("/A")->get<Probe>()->count, 7);

  std::filesystem::create_directories(dir / "scenes");
  // The text breaks off inside the object. The failed read must not be kept, because the same path
  // is loaded again once the file is whole.
  write("scenes/level.json", R"({"objects": [{"name": "Broken")");
  World third{1, types};
  EXPECT_THROW(SceneLoader(third, AssetReader(dir.string())).load_scene("scenes/level.json"), DataError);
  write("scenes/level.json", R"({"objects": [{"name": "Mended"}]})");
  EXPECT_EQ(SceneLoader(third, AssetReader(dir.string())).load_scene("scenes/level.json").at(0)->name, "Mended");
}

// The message is a part that must occur somewhere in the error, so a case may give it without the
// file name in front.
struct BadScene {
  const char* what;
  const char* text;
  const char* message;
};

TEST_F(SceneFiles, EveryErrorNamesFileObjectAndFieldAndLeavesNothingBehind) {
  // A fault inside a template names that template's file and the object by its path there, as in
  // "templates/loop.json: /Loop/Again"; a fault of the instance names the scene and /A. Misspelled
  // keys such as "cuont" are errors rather than ignored. The index in "[1]: expected a reference"
  // counts from 0, so it is the 3 after "@/A". 1e300 is valid JSON but beyond a float, whose
  // largest value is about 3.4e38.
  const BadScene cases[] = {
      {"not json", "{", "scenes/test.json: not valid JSON"},
      {"no objects", R"({"things": []})", "scenes/test.json: a scene must be"},
      {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "scenes/test.json: /A: unknown component type \"Nope\""},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "cuont": 1}]}]})",
       "scenes/test.json: /A: unknown field \"cuont\" of Probe"},
      {"wrong json type",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "count": "five"}]}]}]})",
       "scenes/test.json: /A/B #Probe.count: expected a whole number, got \"five\""},
      {"fraction for int", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1.5}]}]})",
       "/A #Probe.count: expected a whole number"},
      {"dangling reference",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "@/Nowhere"}]}]})",
       "scenes/test.json: /A #Probe.target: dangling reference \"@/Nowhere\""},
      {"wrong component",
       R"({"objects": [{"name": "A", "components": [{"type": "Other"}, {"type": "Probe", "partner": "@/A#Other"}]}]})",
       "/A #Probe.partner: \"@/A#Other\": no component of the wanted type there"},
      {"list element", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "points": ["@/A", 3]}]}]})",
       "/A #Probe.points: [1]: expected a reference"},
      {"duplicate name", R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}]}]})",
       "scenes/test.json: /A/B: duplicate name among siblings"},
      {"duplicate root", R"({"objects": [{"name": "A"}, {"name": "A"}]})",
       "/A: duplicate name among the scene's roots"},
      {"unknown key", R"({"objects": [{"name": "A", "positon": [0, 0, 0]}]})", "/A: unknown key \"positon\""},
      {"bad layer", R"({"objects": [{"name": "A", "layer": 40}]})",
       "/A: \"layer\" must be a whole number from 0 to 31"},
      {"no name", R"({"objects": [{"tag": "x"}]})", "/?: object without a \"name\""},
      {"bad vector", R"({"objects": [{"name": "A", "position": [0, 0]}]})", "/A: expected [x, y, z]"},
      {"missing template", R"({"objects": [{"name": "A", "template": "$templates/none.json"}]})",
       "/A: asset \"templates/none.json\" not found"},
      {"escaping template", R"({"objects": [{"name": "A", "template": "$../../etc/passwd"}]})",
       "leaves the asset folder"},
      {"template cycle", R"({"objects": [{"name": "A", "template": "$templates/loop.json"}]})",
       "templates/loop.json: /Loop/Again: template includes itself: scenes/test.json > templates/loop.json > "
       "templates/loop.json"},
      {"bad override",
       R"({"objects": [{"name": "A", "template": "$templates/pair.json", "set": {"Nope#Probe.count": 1}}]})",
       "/A: override \"Nope#Probe.count\": no object \"Nope\""},
      {"override of a missing component",
       R"({"objects": [{"name": "A", "template": "$templates/pair.json", "set": {"Left#Other.count": 1}}]})",
       "/A/Left: override \"Left#Other.count\": no component \"Other\""},
      {"override of a missing field",
       R"({"objects": [{"name": "A", "template": "$templates/pair.json", "set": {"Right#Probe.cuont": 1}}]})",
       "/A/Right: unknown field \"cuont\" of Probe"},
      {"override of a missing own key",
       R"({"objects": [{"name": "A", "template": "$templates/pair.json", "set": {"Left#.positon": [0, 0, 0]}}]})",
       "/A/Left: override \"Left#.positon\": an object's own keys are tag, layer, active, position, rotation and "
       "scale"},
      {"override of an own key with a wrong value",
       R"({"objects": [{"name": "A", "template": "$templates/pair.json", "set": {"Left#.layer": 32}}]})",
       "/A/Left: \"layer\" must be a whole number from 0 to 31, got 32"},
      {"override without a type",
       R"({"objects": [{"name": "A", "template": "$templates/pair.json", "set": {"Left#position": [0, 0, 0]}}]})",
       "/A: override \"Left#position\" must read \"path#type.field\" or \"path#.position\""},
      {"addition to a missing object",
       R"({"objects": [{"name": "A", "template": "$templates/pair.json", "add": {"Left/Nope": [{"name": "X"}]}}]})",
       "scenes/test.json: /A: add \"Left/Nope\": no object \"Left/Nope\" in the instance"},
      {"addition that is not a list",
       R"({"objects": [{"name": "A", "template": "$templates/pair.json", "add": {"Left": {"name": "X"}}}]})",
       "/A: \"add\" must be an object of \"path\": [object, ...]"},
      {"addition beside a namesake",
       R"({"objects": [{"name": "A", "template": "$templates/pair.json", "add": {"": [{"name": "Left"}]}}]})",
       "/A/Left: duplicate name among siblings"},
      {"template built on a broken one", R"({"objects": [{"name": "A", "template": "$templates/on_missing.json"}]})",
       "templates/on_missing.json: /OnMissing: asset \"templates/none.json\" not found"},
      {"huge number", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 1e300}]}]})",
       "/A #Probe.speed: number out of range"},
  };
  for (const BadScene& c : cases) {
    SCOPED_TRACE(c.what);
    std::string message = error_of(c.text);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // Checked before the step, so the objects of a refused scene have to be gone when the error
    // arrives, not a frame later. All cases share this world, and a leftover would show up in the
    // next one.
    EXPECT_TRUE(world.roots().empty());
    world.step();
  }
}

TEST_F(SceneFiles, AFailedLoadRunsNoHooks) {
  // Static because a member function of a local class cannot use the automatic variables of the
  // function around it.
  static int awakened = 0;
  struct Counter : Component {
    static void describe(Describe<Counter>&) {}
    void awake() override { ++awakened; }
  };
  types.add<Counter>("Counter");
  // A is sound and comes before the faulty B, so a loader that woke objects as it built them would
  // have counted one by now.
  error_of(
      R"({"objects": [{"name": "A", "components": [{"type": "Counter"}]}, {"name": "B", "components": [{"type": "Nope"}]}]})");
  EXPECT_EQ(awakened, 0);
  load(R"({"objects": [{"name": "A", "components": [{"type": "Counter"}]}]})");
  // No step is needed: awake has run by the time the load returns.
  EXPECT_EQ(awakened, 1);
}

// The checks are the world's: another world loads what this one refuses.
TEST_F(SceneFiles, ChecksRunOverTheLoadedScene) {
  // The check gives only the object's path; the loader puts the file name in front, as the message
  // below shows.
  world.service<SceneChecks>().add([](World&, const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots) {
      if (r->name == "Bad") throw DataError("/Bad: fails the check");
    }
  });
  const std::string bad = R"({"objects": [{"name": "Bad"}]})";
  EXPECT_NE(error_of(bad).find("scenes/test.json: /Bad: fails the check"), std::string::npos);
  World unchecked{2, types};
  EXPECT_EQ(SceneLoader(unchecked, AssetReader(dir.string())).load_scene_text(bad, "scenes/test.json").size(), 1u);
}

template <class T>
Json json_of(const T& value) {
  Json out;
  FieldTraits<T>::to_json(value, out);
  return out;
}

// Every object with its transform and the reflected fields of its components, children in order.
Json dump_tree(const GameObject& object) {
  Json components = Json::array();
  for (const auto& c : object.components()) {
    Json fields = {{"#type", c->type_name()}};
    for (const FieldInfo& f : c->type()->fields) fields[f.name] = f.read(*c);
    components.push_back(fields);
  }
  Json children = Json::array();
  for (int i = 0; i < object.child_count(); ++i) children.push_back(dump_tree(*object.child(i)));
  const Transform& t = object.transform();
  return {{"name", object.name},
          {"tag", object.tag},
          {"layer", object.layer},
          {"active", object.active_self()},
          {"position", json_of(t.local_position())},
          {"rotation", json_of(t.local_rotation())},
          {"scale", json_of(t.local_scale())},
          {"components", components},
          {"children", children}};
}

// A template file may be an instance of another with its own overrides and additions, as a variant of
// a base that differs in a few fields.
TEST_F(SceneFiles, ATemplateBuiltOnAnotherLoadsAsIfWrittenOut) {
  // A key with nothing between "#" and "." sets one of the object's own keys, as "Right#.position"
  // does. Extra's "@../../Right" climbs to Left and then to the root before going down to Right,
  // and "@/RedPair" names the root as this file calls it, though the instance will be called A.
  write("templates/red_pair.json", R"({"name": "RedPair", "template": "$templates/pair.json", "tag": "red",
      "set": {"Right#Probe.label": "red", "Left#Probe.count": 3, "Right#.position": [1, 0, 0], "Right#.active": false,
              "Left#.tag": "left", "Left#.layer": 4, "Left#.scale": [2, 2, 2], "Left#.rotation": [0, 90, 0]},
      "add": {"Left": [{"name": "Extra", "position": [0, 1, 0],
                        "components": [{"type": "Probe", "target": "@../../Right", "partner": "@/RedPair#Probe"}]}]}})");
  // The same tree written by hand, with each override and addition already in its place; a change
  // to one of the two files needs the same change in the other.
  write("templates/red_pair_in_full.json", R"({"name": "RedPair", "tag": "red",
      "components": [{"type": "Probe", "count": 2, "target": "@./Right"}],
      "children": [{"name": "Left", "tag": "left", "layer": 4, "scale": [2, 2, 2], "rotation": [0, 90, 0],
                    "components": [{"type": "Probe", "count": 3, "partner": "@../Right#Probe"}],
                    "children": [{"name": "Extra", "position": [0, 1, 0],
                                  "components": [{"type": "Probe", "target": "@../../Right",
                                                  "partner": "@/RedPair#Probe"}]}]},
                   {"name": "Right", "position": [1, 0, 0], "active": false,
                    "components": [{"type": "Probe", "label": "red"}]}]})");
  // The override reaches Extra, which the base lacks and the template above adds, so the
  // template's additions must be in place before the scene's overrides.
  const std::string scene = R"({"objects": [{"name": "A", "template": "$templates/TEMPLATE.json",
                                              "set": {"Left/Extra#Probe.count": 5}},
                                             {"name": "Plain", "template": "$templates/pair.json"}]})";
  auto using_template = [&](const std::string& name) {
    std::string text = scene;
    return text.replace(text.find("TEMPLATE"), 8, name);
  };
  load(using_template("red_pair"));
  World written{1, types};
  SceneLoader(written, AssetReader(dir.string()))
      .load_scene_text(using_template("red_pair_in_full"), "scenes/test.json");
  EXPECT_EQ(dump_tree(*world.find_path("/A")).dump(1), dump_tree(*written.find_path("/A")).dump(1));
  // Pointers are compared as well, since the handles must lead into this world's A.
  EXPECT_EQ(world.find_path("/A/Left/Extra")->get<Probe>()->target.get(), world.find_path("/A/Right"));
  EXPECT_EQ(world.find_path("/A/Left/Extra")->get<Probe>()->partner.get(), world.find_path("/A")->get<Probe>());
  EXPECT_EQ(world.find_path("/A/Left/Extra")->get<Probe>()->count, 5);
  // The base is left as it was.
  EXPECT_EQ(world.find_path("/Plain/Right")->get<Probe>()->label, "r");
  // Plain was loaded with A in one scene from the same base, so an addition made to the base
  // itself would show here.
  EXPECT_EQ(world.find_path("/Plain/Left")->child_count(), 0);
}

TEST_F(SceneFiles, AnObjectTakesAdditionsBelowItsChildren) {
  // "set" names an object that exists only through "add", so additions have to come first. Late is
  // itself an instance, and the path goes on into it to Left.
  load(R"({"objects": [{"name": "A", "add": {"Box/Inner": [{"name": "Late", "template": "$templates/pair.json"}]},
                        "set": {"Box/Inner/Late/Left#Probe.count": 8},
                        "children": [{"name": "Box", "children": [{"name": "Inner"}, {"name": "After"}]}]}]})");
  GameObject* inner = world.find_path("/A/Box/Inner");
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->child_count(), 1);
  EXPECT_EQ(inner->child(0)->name, "Late");
  EXPECT_EQ(world.find_path("/A/Box/Inner/Late/Left")->get<Probe>()->count, 8);
  EXPECT_EQ(world.find_path("/A/Box")->child(1)->name, "After");
}

// Each link of a chain is a small file that uses the next: as an instance among its children, as the
// template its root is built on, or in a field that holds a template.
enum class Link { Child, Root, Field };

class TemplateChains : public SceneFiles, public ::testing::WithParamInterface<Link> {
 protected:
  static std::string file_of(int link) { return "templates/link" + std::to_string(link) + ".json"; }
  // Writes link1.json up to the given number; every file but the last uses the next. With Child,
  // the first of two reads {"name": "Link", "children": [{"name": "Next", "template":
  // "$templates/link2.json"}]}.
  void write_chain(int links) {
    for (int link = 1; link <= links; ++link) {
      const std::string next = "\"$" + file_of(link + 1) + "\"";
      std::string text = R"({"name": "Link")";
      if (link < links && GetParam() == Link::Child)
        text += R"(, "children": [{"name": "Next", "template": )" + next + "}]";
      if (link < links && GetParam() == Link::Root) text += R"(, "template": )" + next;
      if (link < links && GetParam() == Link::Field)
        text += R"(, "components": [{"type": "Probe", "spawn": )" + next + "}]";
      write(file_of(link), text + "}");
    }
  }
  // chain_of(2) is "scenes/test.json > templates/link1.json > templates/link2.json".
  static std::string chain_of(int links) {
    std::string chain = "scenes/test.json";
    for (int link = 1; link <= links; ++link) chain += " > " + file_of(link);
    return chain;
  }
  // The path starts at /Link, the root's name in the file, and not at the instance's /A, because
  // the error is about that file.
  static std::string where_next_is_used() {
    switch (GetParam()) {
      case Link::Child: return "/Link/Next";
      case Link::Root: return "/Link";
      case Link::Field: return "/Link #Probe.spawn";
    }
    return "";
  }
  const std::string scene = R"({"objects": [{"name": "A", "template": "$templates/link1.json"}]})";
};

TEST_P(TemplateChains, LoadThirtyTwoDeep) {
  write_chain(32);
  load(scene);
  GameObject* a = world.find_path("/A");
  ASSERT_NE(a, nullptr);
  // Only child links add a level to the hierarchy. A root link merges into the object that uses
  // it, and a field link puts the template in a component.
  if (GetParam() == Link::Child) {
    std::string deepest = "/A";
    // link1 is A itself, so 32 files add 31 names: the path is "/A" followed by 31 times "/Next".
    for (int link = 2; link <= 32; ++link) deepest += "/Next";
    EXPECT_NE(world.find_path(deepest), nullptr);
  }
}

TEST_P(TemplateChains, AreRefusedDeeperNamingTheFileAndTheChain) {
  // 33 is the first length refused. With 10000 the same message is expected, so the chain must not
  // be followed past the limit.
  for (int links : {33, 10000}) {
    SCOPED_TRACE(links);
    write_chain(links);
    std::string message = error_of(scene);
    EXPECT_NE(message.find(file_of(32) + ": " + where_next_is_used() + ": \"" + file_of(33) +
                           "\" is a template used 33 deep; the limit is 32: " + chain_of(33)),
              std::string::npos)
        << message;
    // link34.json is written only for the longer chain, and the message must not get that far.
    EXPECT_EQ(message.find(file_of(34)), std::string::npos) << message;
    EXPECT_TRUE(world.roots().empty());
  }
}

// Files nested as deep as a file may, each using the next as deep as templates may: the world holds a
// hierarchy thousands deep, and builds, copies, steps and frees it.
TEST_F(SceneFiles, TheDeepestHierarchyOfTemplatesLoadsAndGoes) {
  // The last object of each file sits at level 128: 127 objects named D around one Next or Bottom.
  const int levels_a_file = 128;
  for (int link = 1; link <= 32; ++link) {
    std::string text, closing;
    for (int level = 1; level < levels_a_file; ++level) {
      text += R"({"name": "D", "components": [{"type": "Probe"}], "children": [)";
      closing += "]}";
    }
    text += link < 32 ? R"({"name": "Next", "template": "$templates/deep)" + std::to_string(link + 1) + R"(.json"})"
                      : R"({"name": "Bottom"})";
    write("templates/deep" + std::to_string(link) + ".json", text + closing);
  }
  load(R"({"objects": [{"name": "A", "template": "$templates/deep1.json"}]})");
  GameObject* at = world.find_path("/A");
  // Starts at 1 because A counts too. The walk should end at 31 * 127 + 128 = 4065: in the first
  // 31 files the object called Next is the root of the following file, so it is counted there and
  // not twice.
  int depth = 1;
  while (at && at->child_count() > 0) {
    at = at->child(0);
    ++depth;
  }
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(at->name, "Bottom");
  // Each file's root stands in for the instance that uses it.
  EXPECT_EQ(depth, 31 * (levels_a_file - 1) + levels_a_file);
  world.step();
  // No step follows, so unloading has to empty the roots at once, even for a hierarchy this deep.
  world.unload_scene();
  EXPECT_TRUE(world.roots().empty());
}

// Gives the tests readable names such as Links/TemplateChains.LoadThirtyTwoDeep/Child in place of
// a number at the end; GoogleTest needs these names to be unique and not empty.
std::string name_of(const ::testing::TestParamInfo<Link>& info) {
  switch (info.param) {
    case Link::Child: return "Child";
    case Link::Root: return "Root";
    case Link::Field: return "Field";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Links, TemplateChains, ::testing::Values(Link::Child, Link::Root, Link::Field), name_of);

}  // namespace
