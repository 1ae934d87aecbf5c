// Scene and template files as a hostile user could write them: deep, large, or not files of the assets
// at all. Each is refused with a message naming the file and what is wrong, and nothing stays behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/collider.h"
#include "engine/view/camera.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

// Its data field takes JSON of any shape, so deep values reach the loader as a component's field;
// count is a field that refuses everything but whole numbers.
struct Holder : Component {
  Json data;
  int count = 0;
  static void describe(Describe<Holder>& d) { d.field("data", &Holder::data).field("count", &Holder::count); }
};

// A pace that must not run backwards and a list that must not be left empty.
struct Pacer : Component {
  // The defaults keep both rules, 1 being below 2 and one step present, so a file that leaves the
  // fields out loads.
  float fastest = 1;
  float slowest = 2;
  std::vector<int> steps{1};
  static void describe(Describe<Pacer>& d) {
    // not_negative judges the one value as it is written; the rules below need the finished
    // component, since slowest is compared with fastest whichever of them the file gives.
    d.field("fastest", &Pacer::fastest, not_negative())
        .field("slowest", &Pacer::slowest)
        .field("steps", &Pacer::steps)
        .rule(not_below("slowest", &Pacer::slowest, "fastest", &Pacer::fastest))
        .rule(engine::not_empty("steps", &Pacer::steps));
  }
};

// `depth` objects, each the only child of the one before: {"name": "L1", "children": [{"name": "L2"}]}.
std::string chain(int depth) {
  std::string text;
  for (int i = 1; i < depth; ++i) text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
  text += R"({"name": "L)" + std::to_string(depth) + "\"}";
  // One "]}" for each object but the last, which the line before has already closed. For a depth
  // of 2 this runs once.
  for (int i = 1; i < depth; ++i) text += "]}";
  return text;
}

// Lists within lists, nested(3) being "[[[]]]"; the text is 2 * depth characters long.
std::string nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class SceneInput : public ::testing::Test {
 protected:
  void SetUp() override {
    types.add<Holder>("holder");
    types.add<Pacer>("Pacer");
    types.add<Camera>("Camera");
    types.add<SphereCollider>("SphereCollider");
    types.add<BoxCollider>("BoxCollider");
    std::filesystem::create_directories(dir / "assets/templates");
    std::filesystem::create_directories(dir / "assets/scenes");
  }
  std::string assets() const { return (dir / "assets").string(); }
  // Gives the message of a refused scene or "(loaded)", so one comparison serves both outcomes; an
  // exception of another type escapes and fails the test. A scene that loads leaves its objects in
  // the world, and the caller has to destroy them before the next check for empty roots.
  std::string error_of(const std::string& scene) {
    try {
      SceneLoader(world, AssetReader(assets())).load_scene_text(scene, "scenes/test.json");
    } catch (const DataError& e) {
      return e.what();
    }
    return "(loaded)";
  }
  // Unlike error_of, has the loader open the scene itself, so the rules for asset files apply to
  // the scene as well.
  std::string error_of_file(const std::string& file) {
    try {
      SceneLoader(world, AssetReader(assets())).load_scene(file);
    } catch (const DataError& e) {
      return e.what();
    }
    return "(loaded)";
  }
  test_support::TempDir dir;
  TypeRegistry types;
  World world{1, types};
};

TEST_F(SceneInput, AHierarchyAsDeepAsTheLimitAllowsLoadsAndADeeperFileIsRefused) {
  // Each level of objects is two of JSON (the object and its "children"), and the scene's own two.
  const int deepest = static_cast<int>(kSceneMaxDepth / 2) - 1;
  // A chain of d objects makes 2d + 1 levels: two for the scene, two for each object but the last,
  // and one for the last, which has no children. With an even limit, deepest lands one below it
  // and one more object would land one above.
  std::string fits = R"({"objects": [)" + chain(deepest) + "]}";
  ASSERT_EQ(error_of(fits), "(loaded)");
  GameObject* bottom = world.find_path("/L1");
  for (int i = 2; bottom && i <= deepest; ++i) bottom = bottom->child(0);
  ASSERT_TRUE(bottom);
  EXPECT_EQ(bottom->name, "L" + std::to_string(deepest));
  // The step completes the destruction, so the checks for empty roots below are about the refused
  // scenes alone.
  for (GameObject* root : world.roots()) world.destroy(*root);
  world.step();

  struct Case {
    std::string scene;
    std::string message;
  };
  // 20000 objects make 2 * 20000 + 1 = 40001 levels. In the second scene five levels lead to the
  // value (scene, objects, A, components, component), and the 50000 lists bring it to 50005.
  const Case cases[] = {
      {R"({"objects": [)" + chain(20000) + "]}",
       "scenes/test.json: nested 40001 levels deep at /objects/0/children/0/children/0/"},
      {R"({"objects": [{"name": "A", "components": [{"type": "holder", "data": )" + nested(50000) + "}]}]}",
       "scenes/test.json: nested 50005 levels deep at /objects/0/components/0/data/0/0/0/"},
  };
  for (const Case& c : cases) {
    std::string message = error_of(c.scene);
    // rfind from position 0 can match only at the start, so this tests for a prefix without
    // searching the whole message.
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << message.substr(0, 300);
    EXPECT_NE(message.find("; the limit is " + std::to_string(kSceneMaxDepth)), std::string::npos)
        << message.substr(0, 300);
    // The full path to the deepest child would take over 200,000 characters, so the message has to
    // cut it.
    EXPECT_LT(message.size(), 400u);
    EXPECT_TRUE(world.roots().empty());
  }
}

// A 1 MB name, type, key or reference gives a message of a few hundred characters.
TEST_F(SceneInput, MessagesQuoteAShortPartOfWhatTheyWereGiven) {
  const std::string big(1 << 20, 'x');
  // Each scene puts the long text in one place and has a fault that makes the loader quote it. In
  // the first the fault is the count, and the name is quoted as part of the path; in the last, two
  // siblings share the name.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"objects": [{"name": ")" + big + R"(", "components": [{"type": "holder", "count": "a"}]}]})",
       "scenes/test.json: /xxxxxxxx"},
      {R"({"objects": [{"name": "A", "components": [{"type": ")" + big + R"("}]}]})",
       "scenes/test.json: /A: unknown component type \"xxxxxxxx"},
      {R"({"objects": [{"name": "A", "components": [{"type": "holder", ")" + big + R"(": 1}]}]})",
       "scenes/test.json: /A: unknown field \"xxxxxxxx"},
      {R"({"objects": [{"name": "A", ")" + big + R"(": 1}]})", "scenes/test.json: /A: unknown key \"xxxxxxxx"},
      {R"({"objects": [{"name": "A", "components": [{"type": "holder", "count": ")" + big + R"("}]}]})",
       "scenes/test.json: /A #holder.count: expected a whole number, got \"xxxxxxxx"},
      {R"({"objects": [{"name": "A", "template": "$templates/)" + big + R"("}]})",
       "scenes/test.json: /A: asset \"templates/xxxxxxxx"},
      {R"({"objects": [{"name": "A", "template": "$templates/t.json", "set": {")" + big + R"(": 1}}]})",
       "scenes/test.json: /A: override \"xxxxxxxx"},
      {R"({"objects": [{"name": "A", "children": [{"name": ")" + big + R"("}, {"name": ")" + big + R"("}]}]})",
       "scenes/test.json: /A/xxxxxxxx"},
  };
  // The override case needs a template that exists; otherwise the load would stop at the missing
  // file before it looked at the key.
  test_support::write_file(dir / "assets/templates/t.json", R"({"name": "T"})");
  for (const auto& [scene, start] : cases) {
    SCOPED_TRACE(start);
    std::string message = error_of(scene);
    // Failure output is cut to 300 characters too, or one failed check could print a megabyte.
    EXPECT_EQ(message.rfind(start, 0), 0u) << message.substr(0, 300);
    EXPECT_LT(message.size(), 600u) << message.substr(0, 300);
  }
  // Printing a value recurses a level at a time; a message prints only what it shows.
  std::string described = detail::describe_json(Json::parse(nested(500000)));
  // In full the value would be a million brackets.
  EXPECT_LT(described.size(), 100u);
}

TEST_F(SceneInput, ATemplateOutsideTheAssetsOrNotARegularFileIsRefusedAsSuch) {
  namespace fs = std::filesystem;
  test_support::write_file(dir / "assets/templates/real.json", R"({"name": "Real"})");
  test_support::write_file(dir / "outside.json", R"({"name": "Outside"})");
  fs::create_symlink("/etc/passwd", dir / "assets/templates/passwd.json");
  fs::create_symlink("/dev/zero", dir / "assets/templates/zero.json");
  fs::create_symlink(dir / "outside.json", dir / "assets/templates/outside.json");
  // A link is judged by where it leads: this one stays inside the folder and loads, the three
  // above leave it.
  fs::create_symlink("real.json", dir / "assets/templates/alias.json");
  fs::create_directories(dir / "assets/templates/folder.json");
  // An ordinary open of a FIFO for reading waits for a writer, so a loader that tried it first
  // would hang here rather than give a message.
  ASSERT_EQ(mkfifo((dir / "assets/templates/fifo.json").c_str(), 0600), 0);
  // The filler alone is as long as the limit, so the JSON around it takes the file over.
  test_support::write_file(dir / "assets/templates/large.json",
                           R"({"name": "Large", "tag": ")" + std::string(kAssetMaxBytes, 'x') + "\"}");
  struct Case {
    const char* file;
    std::string message;
  };
  const Case cases[] = {
      {"alias.json", "(loaded)"},
      {"passwd.json", "asset \"templates/passwd.json\" resolves outside the asset folder, to /etc/passwd"},
      {"zero.json", "asset \"templates/zero.json\" resolves outside the asset folder, to /dev/zero"},
      {"outside.json", "asset \"templates/outside.json\" resolves outside the asset folder"},
      {"folder.json", "asset \"templates/folder.json\" cannot be read: it is a directory, not a regular file"},
      {"fifo.json", "asset \"templates/fifo.json\" cannot be read: it is a FIFO, not a regular file"},
      {"large.json", "asset \"templates/large.json\" cannot be read: it is larger than 4 MB"},
      {"missing.json", "asset \"templates/missing.json\" not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string message =
        error_of(R"({"objects": [{"name": "A", "template": "$templates/)" + std::string(c.file) + "\"}]}");
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    if (c.message != "(loaded)") {
      EXPECT_TRUE(world.roots().empty());
    }
    for (GameObject* root : world.roots()) world.destroy(*root);
    world.step();
  }
  fs::create_symlink(dir / "outside.json", dir / "assets/scenes/linked.json");
  EXPECT_NE(error_of_file("scenes/linked.json").find("resolves outside the asset folder"), std::string::npos);
}

// Values of the right kind that no camera or collider can work with.
TEST_F(SceneInput, AViewWithoutWidthOrAColliderOfNegativeSizeIsALoadingErrorNamingTheField) {
  struct Case {
    const char* component;
    const char* message;  // empty: loads
  };
  // The limits differ at zero: a view needs a width above it, while a radius or a side of 0 loads.
  const Case cases[] = {
      {R"({"type": "Camera", "view_width": 12})", ""},
      {R"({"type": "Camera", "view_width": 0})", "scenes/test.json: /A #Camera.view_width: must be above 0, got 0"},
      {R"({"type": "Camera", "view_width": -1})", "scenes/test.json: /A #Camera.view_width: must be above 0, got -1"},
      {R"({"type": "SphereCollider", "radius": 0})", ""},
      {R"({"type": "SphereCollider", "radius": -0.5})",
       "scenes/test.json: /A #SphereCollider.radius: must not be negative, got -0.5"},
      {R"({"type": "BoxCollider", "size": [1, 0, 2]})", ""},
      {R"({"type": "BoxCollider", "size": [1, -1, 1]})",
       "scenes/test.json: /A #BoxCollider.size: no part may be negative, got [1,-1,1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    std::string message = error_of(R"({"objects": [{"name": "A", "components": [)" + std::string(c.component) + "]}]}");
    // An empty expected message stands for a load that succeeds. The whole text is compared, not
    // just a part.
    EXPECT_EQ(message, *c.message ? c.message : "(loaded)");
    for (GameObject* root : world.roots()) world.destroy(*root);
    world.step();
  }
  // A value refused leaves the field as it was.
  GameObject& lone = world.create("Lone");
  auto& sphere = lone.add_component<SphereCollider>();
  const FieldInfo* radius = sphere.type()->field("radius");
  // Writing a field takes a reader for references, but a number holds none, so these overrides
  // only fill the interface.
  struct NoRefs : RefReader {
    void read_ref(Request) override {}
    Template read_template(const std::string&) override { return {}; }
  } no_refs;
  // The value has to be refused before it is stored, so that the radius keeps the 0.5 it was
  // created with.
  EXPECT_THROW(radius->write(sphere, Json(-2), no_refs), DataError);
  EXPECT_FLOAT_EQ(sphere.radius, 0.5f);
}

// A rule looks at a component once its file is read, so it sees what the file left out as well as
// what it wrote, and the error names the file that holds the fault: the template for its own values,
// the scene for what the scene set on an instance.
TEST_F(SceneInput, AComponentBreakingARuleIsALoadingErrorNamingTheFileThatHoldsTheFault) {
  struct Case {
    const char* name;
    const char* pacer;     // the template's component
    const char* instance;  // the scene's instance of it
    const char* message;   // empty: loads
  };
  // Equal values pass, as 3 and 3 show. In the scene's case the template keeps the defaults 1 and
  // 2, and the override of 2.5 lifts fastest above slowest, so the scene is named. The -1 breaks
  // no rule, since 2 is still above it; the field's own check refuses it.
  const Case cases[] = {
      {"sound", R"({"type": "Pacer", "fastest": 3, "slowest": 3})", R"({"name": "P", "template": "$templates/p.json"})",
       ""},
      {"inverted in the template", R"({"type": "Pacer", "fastest": 5, "slowest": 3})",
       R"({"name": "P", "template": "$templates/p.json"})",
       "templates/p.json: /Pacer #Pacer.slowest: must be at least fastest (5), got 3"},
      {"emptied in the template", R"({"type": "Pacer", "steps": []})",
       R"({"name": "P", "template": "$templates/p.json"})", "templates/p.json: /Pacer #Pacer.steps: must not be empty"},
      {"inverted by the scene", R"({"type": "Pacer"})",
       R"({"name": "P", "template": "$templates/p.json", "set": {"#Pacer.fastest": 2.5}})",
       "scenes/test.json: /P #Pacer.slowest: must be at least fastest (2.5), got 2"},
      {"a refused value", R"({"type": "Pacer", "fastest": -1})", R"({"name": "P", "template": "$templates/p.json"})",
       "templates/p.json: /Pacer #Pacer.fastest: must not be negative, got -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::write_file(dir / "assets/templates/p.json",
                             R"({"name": "Pacer", "components": [)" + std::string(c.pacer) + "]}");
    std::string message = error_of(R"({"objects": [)" + std::string(c.instance) + "]}");
    EXPECT_EQ(message, *c.message ? c.message : "(loaded)");
    EXPECT_EQ(world.roots().size(), *c.message ? 0u : 1u) << "nothing of a refused scene stays";
    for (GameObject* root : world.roots()) world.destroy(*root);
    world.step();
  }
}

}  // namespace
