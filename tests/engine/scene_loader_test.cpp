#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"

using namespace engine;

namespace {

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

struct Other : Component {
  static void describe(Describe<Other>&) {}
};

class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    types.add<Probe>("Probe");
    types.add<Other>("Other");
    dir = std::filesystem::temp_directory_path() / ("hb_scene_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates");
    write("templates/pair.json",
          R"({"name": "Pair", "components": [{"type": "Probe", "count": 2, "target": "@./Right"}],
      "children": [{"name": "Left", "components": [{"type": "Probe", "partner": "@../Right#Probe"}]},
                   {"name": "Right", "components": [{"type": "Probe", "label": "r"}]}]})");
    write("templates/loop.json",
          R"({"name": "Loop", "children": [{"name": "Again", "template": "$templates/loop.json"}]})");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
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
  EXPECT_EQ(battle.transform().local_position, (Vec3{1, 2, 3}));
  EXPECT_EQ(p->count, 5);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "hi");
  EXPECT_TRUE(p->armed);
  EXPECT_EQ(p->tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(p->target.get(), world.find_path("/Battle/Board/Cell"));
  EXPECT_EQ(p->partner.get(), world.find_path("/Battle/Board")->get<Probe>());
  ASSERT_EQ(p->points.size(), 2u);
  EXPECT_EQ(p->points[1].get(), &battle);
  ASSERT_TRUE(p->spawn);
  EXPECT_FALSE(world.find_path("/Battle/Board")->active_in_hierarchy());
}

TEST_F(SceneFiles, TemplateInstancesWithOverridesAndInnerReferences) {
  load(R"({"objects": [{"name": "A", "template": "$templates/pair.json", "position": [4, 0, 0],
                        "set": {"#Probe.count": 9, "Right#Probe.label": "changed"}},
                       {"name": "B", "template": "$templates/pair.json"}]})");
  GameObject* a = world.find_path("/A");
  GameObject* b = world.find_path("/B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->get<Probe>()->count, 9);
  EXPECT_EQ(b->get<Probe>()->count, 2);
  EXPECT_EQ(a->transform().position().x, 4);
  EXPECT_EQ(world.find_path("/A/Right")->get<Probe>()->label, "changed");
  EXPECT_EQ(world.find_path("/B/Right")->get<Probe>()->label, "r");
  // Each instance's handles point into that instance.
  EXPECT_EQ(a->get<Probe>()->target.get(), world.find_path("/A/Right"));
  EXPECT_EQ(world.find_path("/B/Left")->get<Probe>()->partner.get(), world.find_path("/B/Right")->get<Probe>());
}

TEST_F(SceneFiles, AFieldWrittenTwiceKeepsOnlyTheLastReferences) {
  load(R"({"objects": [{"name": "A", "template": "$templates/pair.json", "set": {"#Probe.target": "@./Left"}}]})");
  EXPECT_EQ(world.find_path("/A")->get<Probe>()->target.get(), world.find_path("/A/Left"));
}

// Parsed files are kept between loads; an edited file must still be read as it now is.
TEST_F(SceneFiles, ALoadSeesTheFilesAsTheyAreNow) {
  const std::string scene = R"({"objects": [{"name": "A", "template": "$templates/pair.json"}]})";
  load(scene);
  write("templates/pair.json", R"({"name": "Pair", "components": [{"type": "Probe", "count": 7}]})");
  World second{1, types};
  SceneLoader(second, AssetReader(dir.string())).load_scene_text(scene, "scenes/test.json");
  EXPECT_EQ(second.find_path("/A")->get<Probe>()->count, 7);

  std::filesystem::create_directories(dir / "scenes");
  write("scenes/level.json", R"({"objects": [{"name": "Broken")");
  World third{1, types};
  EXPECT_THROW(SceneLoader(third, AssetReader(dir.string())).load_scene("scenes/level.json"), DataError);
  write("scenes/level.json", R"({"objects": [{"name": "Mended"}]})");
  EXPECT_EQ(SceneLoader(third, AssetReader(dir.string())).load_scene("scenes/level.json").at(0)->name, "Mended");
}

struct BadScene {
  const char* what;
  const char* text;
  const char* message;
};

TEST_F(SceneFiles, EveryErrorNamesFileObjectAndFieldAndLeavesNothingBehind) {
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
      {"huge number", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 1e300}]}]})",
       "/A #Probe.speed: number out of range"},
  };
  for (const BadScene& c : cases) {
    SCOPED_TRACE(c.what);
    std::string message = error_of(c.text);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_TRUE(world.roots().empty());
    world.step();
  }
}

TEST_F(SceneFiles, AFailedLoadRunsNoHooks) {
  static int awakened = 0;
  struct Counter : Component {
    static void describe(Describe<Counter>&) {}
    void awake() override { ++awakened; }
  };
  types.add<Counter>("Counter");
  error_of(
      R"({"objects": [{"name": "A", "components": [{"type": "Counter"}]}, {"name": "B", "components": [{"type": "Nope"}]}]})");
  EXPECT_EQ(awakened, 0);
  load(R"({"objects": [{"name": "A", "components": [{"type": "Counter"}]}]})");
  EXPECT_EQ(awakened, 1);
}

TEST_F(SceneFiles, ChecksRunOverTheLoadedScene) {
  SceneLoader::add_check([](World&, const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots) {
      if (r->name == "Bad") throw DataError("/Bad: fails the check");
    }
  });
  EXPECT_NE(error_of(R"({"objects": [{"name": "Bad"}]})").find("scenes/test.json: /Bad: fails the check"),
            std::string::npos);
  SceneLoader::clear_checks();
}

// Each link of a chain is a small file that uses the next: as an instance among its children, or in a
// field that holds a template.
enum class Link { Child, Field };

class TemplateChains : public SceneFiles, public ::testing::WithParamInterface<Link> {
 protected:
  static std::string file_of(int link) { return "templates/link" + std::to_string(link) + ".json"; }
  void write_chain(int links) {
    for (int link = 1; link <= links; ++link) {
      const std::string next = "\"$" + file_of(link + 1) + "\"";
      std::string text = R"({"name": "Link")";
      if (link < links && GetParam() == Link::Child)
        text += R"(, "children": [{"name": "Next", "template": )" + next + "}]";
      if (link < links && GetParam() == Link::Field)
        text += R"(, "components": [{"type": "Probe", "spawn": )" + next + "}]";
      write(file_of(link), text + "}");
    }
  }
  static std::string chain_of(int links) {
    std::string chain = "scenes/test.json";
    for (int link = 1; link <= links; ++link) chain += " > " + file_of(link);
    return chain;
  }
  static std::string where_next_is_used() {
    switch (GetParam()) {
      case Link::Child: return "/Link/Next";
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
  if (GetParam() == Link::Child) {
    std::string deepest = "/A";
    for (int link = 2; link <= 32; ++link) deepest += "/Next";
    EXPECT_NE(world.find_path(deepest), nullptr);
  }
}

TEST_P(TemplateChains, AreRefusedDeeperNamingTheFileAndTheChain) {
  for (int links : {33, 10000}) {
    SCOPED_TRACE(links);
    write_chain(links);
    std::string message = error_of(scene);
    EXPECT_NE(message.find(file_of(32) + ": " + where_next_is_used() + ": \"" + file_of(33) +
                           "\" is a template used 33 deep; the limit is 32: " + chain_of(33)),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find(file_of(34)), std::string::npos) << message;
    EXPECT_TRUE(world.roots().empty());
  }
}

// Files nested as deep as a file may, each using the next as deep as templates may: the world holds a
// hierarchy thousands deep, and builds, copies, steps and frees it.
TEST_F(SceneFiles, TheDeepestHierarchyOfTemplatesLoadsAndGoes) {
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
  world.unload_scene();
  EXPECT_TRUE(world.roots().empty());
}

INSTANTIATE_TEST_SUITE_P(Links, TemplateChains, ::testing::Values(Link::Child, Link::Field));

}  // namespace
